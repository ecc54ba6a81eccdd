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
class Window {
public:
    // `size` is in the desktop's points. Throws std::runtime_error, worded for the player, when there is no display.
    Window(const std::string& title, Cell size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const Sprite& icon);
    // Returns once the engine is asked to quit: by the game, the close button, SIGINT or SIGTERM.
    void Run(Engine& engine);

private:
    void TakeEvents(Engine& engine);
    void MeasureScreen();
    bool IsOnShow() const;

    SDL_Window* window_ = nullptr;  // the renderer's surface owns it
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace twofold
