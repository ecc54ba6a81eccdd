#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace twofold {

// What frames are drawn onto: a window on the desktop, or a hidden one for screenshots. It uses the graphics
// card when there is one and SDL's software renderer otherwise.
class Surface {
public:
    // A resizable window of `size` desktop points. Throws std::runtime_error when there is no display.
    static std::unique_ptr<Surface> OnDesktop(const std::string& title, Cell size);
    // Needs no display.
    static std::unique_ptr<Surface> Hidden(Cell size);

    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    SDL_Renderer* SdlRenderer() const { return renderer_; }
    SDL_Window* SdlWindow() const { return window_; }
    Cell PixelSize() const;

    void Clear(Pixel color);
    // What has been drawn and not yet presented.
    Bitmap ReadPixels() const;
    void Present();

private:
    Surface() = default;

    bool OpenWindow(const std::string& title, Cell size, unsigned windowFlags, unsigned rendererFlags);

    SDL_Window* window_ = nullptr;
    SDL_Surface* memory_ = nullptr;  // stands in for the window when a hidden one cannot be had
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace twofold
