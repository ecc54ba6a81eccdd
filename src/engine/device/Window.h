#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

struct SDL_Texture;
struct SDL_Window;

namespace twofold {

class Engine;
class Renderer;
class Sprite;
class Surface;

// The game's window on the desktop, and the loop that runs the engine in it at the Screen's frame rate. Minimising or
// hiding the window pauses the application, as going to the background does on a phone, and showing it again resumes
// it; losing the focus alone does neither. The frames go on meanwhile, undrawn. Owned by main(), and made after the
// engine.
//
// Opening a window takes the display server and the graphics driver a good while, which another thread spends, so
// that the first frames already build the game meanwhile and make the pictures that they show. Those go on screen once
// the window is there.
class Window {
public:
    // `size` is in the desktop's points. Starts opening the window.
    Window(const std::string& title, Cell size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const Sprite& icon);
    // Returns once the engine is asked to quit: by the game, the close button, SIGINT or SIGTERM. When there is no
    // display, the engine fails with a message worded for the player, and the frames so far are not saved.
    void Run(Engine& engine);
    // Whether the window is there and the frames are drawn.
    bool IsOpen() const { return window_ != nullptr; }

private:
    struct Opened {
        std::unique_ptr<Surface> surface;
        SDL_Texture* page;  // the texture page's start, made beside the window; SDL frees it with the surface
    };

    void AwaitWindow(Engine& engine, std::chrono::steady_clock::time_point until);
    void ShowIcon();
    void TakeEvents(Engine& engine);
    void MeasureScreen();
    bool IsOnShow() const;

    std::future<void> loadingDriver_;  // beside the window's opening, which needs it only after reaching the display
    std::future<Opened> opening_;
    SDL_Window* window_ = nullptr;        // the renderer's surface owns it
    std::unique_ptr<Renderer> renderer_;  // prepares frames already while the window opens
    std::optional<Bitmap> icon_;
};

}  // namespace twofold
