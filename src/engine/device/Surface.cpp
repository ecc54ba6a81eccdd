#include "engine/device/Surface.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace twofold {
namespace {

// SDL falls back on drivers that show nothing; the game would run where nobody can see it.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

// Shrinks a window that would not fit on the desktop, keeping its shape.
Cell FitOnDesktop(Cell size) {
    constexpr int kTitleBarHeight = 48;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const int room = usable.h - kTitleBarHeight;
    return room > 0 && size.y > usable.h ? Cell(size.x * room / size.y, room) : size;
}

// SDL unloads the graphics library with the last window that drew with it, and the graphics driver with it, which
// would then load it all again for the next surface; what the driver keeps is then lost, and the leak checker reports
// it. So once started, video stays on for the rest of the program, with the graphics library loaded. Where there is
// none, surfaces draw with SDL's software renderer.
bool StartVideo() {
    static const bool started = [] {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_LoadLibrary(nullptr);
        return true;
    }();
    return started;
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

}  // namespace

std::unique_ptr<Surface> Surface::OnDesktop(const std::string& title, Cell size) {
    // An idle game is left running: it must neither keep the screen awake nor switch the compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    std::unique_ptr<Surface> surface(new Surface);
    if (!StartVideo() || FellBackToInvisibleDriver()) {
        throw std::runtime_error("There is no display to open a window on. Start the game from a graphical desktop.");
    }
    constexpr unsigned kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    size = FitOnDesktop(size);
    if (!surface->OpenWindow(title, size, kFlags | SDL_WINDOW_OPENGL,
                             SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) &&
        !surface->OpenWindow(title, size, kFlags, SDL_RENDERER_SOFTWARE)) {
        Fail("The window cannot be opened");
    }
    return surface;
}

std::unique_ptr<Surface> Surface::Hidden(Cell size) {
    std::unique_ptr<Surface> surface(new Surface);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = StartVideo();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started && surface->OpenWindow("", size, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL, SDL_RENDERER_ACCELERATED)) {
        return surface;
    }
    surface->memory_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface->memory_) surface->renderer_ = SDL_CreateSoftwareRenderer(surface->memory_);
    if (!surface->renderer_) Fail("There is nothing to draw on");
    return surface;
}

Surface::~Surface() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_FreeSurface(memory_);
}

bool Surface::OpenWindow(const std::string& title, Cell size, unsigned windowFlags, unsigned rendererFlags) {
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, windowFlags);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    if (renderer_) return true;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
}

Cell Surface::PixelSize() const {
    Cell size(1, 1);
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

void Surface::Clear(Pixel color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
}

Bitmap Surface::ReadPixels() const {
    const Cell size = PixelSize();
    Bitmap shot(size.x, size.y);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot.Data(), shot.Pitch()) != 0) {
        Fail("The screen cannot be read");
    }
    std::for_each_n(shot.Data(), size.x * size.y, [](Pixel& pixel) { pixel.a = SDL_ALPHA_OPAQUE; });
    return shot;
}

void Surface::Present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace twofold
