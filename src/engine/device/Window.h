#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace twofold {

class Engine;
class Renderer;
class Sprite;

// The game's window on the desktop, and the loop that runs the engine in it at the Screen's frame rate. Minimising or
// hiding the window pauses the application, as going to the background does on a phone, and showing it again resumes
// it; losing the focus alone does neither. The frames go on meanwhile, undrawn. Owned by main(), and made after the
// engine.
//
// SDL wants its video started, its windows made and its events pumped on the program's main thread, so all of that,
// and the drawing, happens on the thread that makes the window.
class Window {
public:
    // `size` is in the desktop's points. Opens the window; throws std::runtime_error, worded for the player, when
    // there is no display. No frame has run by then, so a start without a window leaves the save as it was.
    Window(const std::string& title, Cell size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const Sprite& icon);
    // Returns once the engine is asked to quit: by the game, the close button, SIGINT or SIGTERM.
    void Run(Engine& engine);

    // Shows `message` in a box on the desktop, and returns once the player has closed it. Needs no window, and does
    // nothing where there is no desktop.
    static void ShowError(const std::string& title, const std::string& message);

private:
    void TakeEvents(Engine& engine);
    void MeasureScreen();
    bool IsOnShow() const;

    SDL_Window* window_ = nullptr;  // the renderer's surface owns it
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace twofold
