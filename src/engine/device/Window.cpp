#include "engine/device/Window.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Strings.h"
#include "engine/device/Screen.h"
#include "engine/device/Surface.h"
#include "engine/device/WindowInput.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace twofold {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr Cell kSmallestWindow{180, 320};
constexpr int kIconSize = 128;

volatile std::sig_atomic_t quitSignalled = 0;

std::chrono::nanoseconds FrameTime() {
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(Screen::TargetFrameRate, 1);
}

void FollowScreenSaverWish() {
    if (Screen::StaysAwake && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
}

// Whether the event may have taken the window off the screen or brought it back; focus, pointer and size never do.
bool ChangesVisibility(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return true;
        default: return false;
    }
}

// SDL's boxes do not wrap their text, which would run off a narrow screen.
std::string InLines(const std::string& text) {
    constexpr std::size_t kWidth = 72;
    std::string lines;
    std::size_t lineStart = 0;
    for (const std::string_view word : Split(text, ' ')) {
        if (word.empty()) continue;
        if (lines.size() > lineStart) {
            const bool fits = lines.size() - lineStart + 1 + word.size() <= kWidth;
            lines += fits ? ' ' : '\n';
            if (!fits) lineStart = lines.size();
        }
        lines += word;
    }
    return lines;
}

void SetQuitSignalHandler(void (*handler)(int)) {
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
}

}  // namespace

Window::Window(const std::string& title, Cell size) {
    std::unique_ptr<Surface> surface = Surface::OnDesktop(title, size);
    window_ = surface->SdlWindow();
    SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
    renderer_ = std::make_unique<Renderer>(std::move(surface));
    MeasureScreen();
    quitSignalled = 0;
    SetQuitSignalHandler([](int) { quitSignalled = 1; });
}

Window::~Window() {
    SetQuitSignalHandler(SIG_DFL);
}

void Window::SetIcon(const Sprite& icon) {
    Bitmap picture = icon.Rasterize(kIconSize, kIconSize);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.Data(), picture.Width(), picture.Height(), 32,
                                                              picture.Pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::ShowError(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), InLines(message).c_str(), nullptr);
}

void Window::Run(Engine& engine) {
    Stopwatch::time_point due = Stopwatch::now();
    Stopwatch::time_point lastFrame = due - FrameTime();
    for (TakeEvents(engine); !engine.IsQuitRequested(); TakeEvents(engine)) {
        MeasureScreen();
        const Stopwatch::time_point now = Stopwatch::now();
        bool sceneLeaves = false;
        engine.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), [&] {
            // The last frame of a scene that another replaces at its end would show what nobody needs to see, such as
            // the title screen once more under the board that is about to be shown: the window keeps the frame before,
            // and the new scene's first frame follows at once.
            sceneLeaves = Scenes::IsLoadPending();
            if (sceneLeaves || !IsOnShow()) return;
            renderer_->Prepare();
            renderer_->Present();
        });
        FollowKeyboardFocus(window_);
        FollowScreenSaverWish();

        // Waiting for the display alone would run too fast on quick monitors, and flat out while minimised.
        due = sceneLeaves ? Stopwatch::now() : std::max(due + FrameTime(), Stopwatch::now());
        std::this_thread::sleep_until(due);
    }
}

void Window::TakeEvents(Engine& engine) {
    if (quitSignalled) engine.RequestQuit();
    bool mayHaveGoneOrCome = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            engine.RequestQuit();
        } else if (event.type == SDL_RENDER_DEVICE_RESET) {
            renderer_->ForgetPictures();
        } else {
            mayHaveGoneOrCome |= event.type == SDL_WINDOWEVENT && ChangesVisibility(event.window.event);
            FeedInput(event, window_);
        }
    }
    // The flags tell the state after the whole batch, which a quick hide and show leaves as it was.
    if (mayHaveGoneOrCome) engine.SetPaused(!IsOnShow());
}

void Window::MeasureScreen() {
    Cell pixels(0, 0);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &pixels.x, &pixels.y);
    if (pixels.x > 0 && pixels.y > 0) Screen::SetSize(pixels);
}

bool Window::IsOnShow() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

}  // namespace twofold
