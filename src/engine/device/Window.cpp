#include "engine/device/Window.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/device/Screen.h"
#include "engine/device/Surface.h"
#include "engine/device/WindowInput.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TexturePage.h"
#include "engine/scene/Engine.h"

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

void SetQuitSignalHandler(void (*handler)(int)) {
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
}

}  // namespace

Window::Window(const std::string& title, Cell size) {
    loadingDriver_ = std::async(std::launch::async, Surface::LoadDriverAhead);
    opening_ = std::async(std::launch::async, [title, size] {
        Opened opened{Surface::OnDesktop(title, size), nullptr};
        SDL_SetWindowMinimumSize(opened.surface->SdlWindow(), kSmallestWindow.x, kSmallestWindow.y);
        // The graphics driver takes a while to clear a texture of that size.
        opened.page = TexturePage::MakeFirstTexture(opened.surface->SdlRenderer());
        opened.surface->LetGo();
        return opened;
    });
    renderer_ = std::make_unique<Renderer>(nullptr);
    quitSignalled = 0;
    SetQuitSignalHandler([](int) { quitSignalled = 1; });
}

Window::~Window() {
    SetQuitSignalHandler(SIG_DFL);
}

void Window::SetIcon(const Sprite& icon) {
    icon_ = icon.Rasterize(kIconSize, kIconSize);
    ShowIcon();
}

void Window::ShowIcon() {
    if (!window_ || !icon_) return;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(icon_->Data(), icon_->Width(), icon_->Height(), 32,
                                                              icon_->Pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, picture);
    SDL_FreeSurface(picture);
}

void Window::Run(Engine& engine) {
    Stopwatch::time_point due = Stopwatch::now();
    Stopwatch::time_point lastFrame = due - FrameTime();
    // Until the window is there, nothing of the frames is saved: a start that finds no display leaves the save as it
    // was.
    if (!IsOpen()) engine.HoldSaves(true);
    for (TakeEvents(engine); !engine.IsQuitRequested(); TakeEvents(engine)) {
        if (IsOpen()) MeasureScreen();
        const Stopwatch::time_point now = Stopwatch::now();
        engine.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), [this, now] {
            if (IsOpen() && !IsOnShow()) return;
            // Before the window is open, a frame with time to spare makes what it shows ready for the window, unseen;
            // one that is still building the game goes on.
            if (!IsOpen() && Stopwatch::now() - now > FrameTime() / 2) return;
            renderer_->Prepare();
            renderer_->Present();
        });
        if (IsOpen()) {
            FollowKeyboardFocus(window_);
            FollowScreenSaverWish();
        }

        // Waiting for the display alone would run too fast on quick monitors, and flat out while minimised.
        due = std::max(due + FrameTime(), Stopwatch::now());
        if (IsOpen()) {
            std::this_thread::sleep_until(due);
        } else {
            AwaitWindow(engine, due);
        }
    }
}

// Takes the window once it is open, and draws the next frame at once.
void Window::AwaitWindow(Engine& engine, Stopwatch::time_point until) {
    if (opening_.wait_until(until) != std::future_status::ready) return;
    try {
        Opened opened = opening_.get();
        window_ = opened.surface->SdlWindow();
        renderer_->TakeSurface(std::move(opened.surface), opened.page);
    } catch (const std::exception& error) {
        engine.Fail(error.what());
        return;
    }
    MeasureScreen();
    ShowIcon();
    engine.HoldSaves(false);
}

void Window::TakeEvents(Engine& engine) {
    if (quitSignalled) engine.RequestQuit();
    if (!IsOpen()) return;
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
