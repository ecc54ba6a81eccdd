#include "engine/device/Surface.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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

// SDL unloads the graphics driver with the last window. What the driver had cached would then be lost, which the leak
// checker reports, and the next surface would have to load it all again.
void KeepLibrariesLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

// Where the system's libraries are: beside SDL's.
std::string LibraryFolder() {
    Dl_info sdl{};
    if (dladdr(reinterpret_cast<void*>(&SDL_CreateWindow), &sdl) == 0 || !sdl.dli_fname) return {};
    return std::filesystem::path(sdl.dli_fname).parent_path();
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
    if (!surface->StartVideo() || FellBackToInvisibleDriver()) {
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

// Mesa's drivers are one library under many names, in the folder "dri" beside the system's libraries, and loading it
// takes tens of milliseconds. Loaded meanwhile, it is found loaded when the window's graphics context needs it.
void Surface::LoadDriverAhead() {
    if (std::getenv("LIBGL_DRIVERS_PATH")) return;
    if (const std::string folder = LibraryFolder(); !folder.empty()) {
        dlopen((folder + "/dri/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
    }
}

std::unique_ptr<Surface> Surface::Hidden(Cell size) {
    std::unique_ptr<Surface> surface(new Surface);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = surface->StartVideo();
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
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Surface::StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return videoStarted_;
}

bool Surface::OpenWindow(const std::string& title, Cell size, unsigned windowFlags, unsigned rendererFlags) {
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, windowFlags);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    KeepLibrariesLoaded();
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

void Surface::LetGo() {
    // SDL's renderer takes the context back on the thread that draws next.
    if (SDL_GL_GetCurrentContext()) SDL_GL_MakeCurrent(window_, nullptr);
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
