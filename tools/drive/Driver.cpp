/*
 * Turns scripted actions into pointer, key and clock calls on the engine, then steps frames so
 * that the game can react before a gesture returns. Waits and gestures all spend their time
 * through Frames, whose default step is kFrame, so sixty frames make one simulated second however
 * long they really take. The log observer and the browser launcher are static hooks that the
 * constructor sets and the destructor clears. Drawing is separate from stepping: no frame passes
 * in it, and the renderer is made at the first draw.
 */
#include "drive/Driver.h"

#include "drive/ScreenSurvey.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/net/Browser.h"
#include "engine/net/Web.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"

namespace twofold {
namespace {

constexpr int kWebMillisecondsPerFrame = 20;
constexpr int kDragFrames = 6;
// A long run that never asks for the log keeps only its newest lines.
constexpr size_t kMostLogLines = 20000;

}  // namespace

Driver::Driver(ApplicationOptions options, const std::string& language) {
    if (!options.engine.now) options.engine.now = Clock::Now();
    Device::SetLanguage(language);
    application_ = std::make_unique<Application>(options);
    // The observer holds `this`, so it has to be cleared before `log_` dies. Being set after the
    // application is built, it does not see lines logged during that construction.
    Log::SetObserver([this](Log::Level, std::string_view line) { Remember(line); });
    Browser::SetLauncher([](const std::string& url) {
        Log::Info("[Driver] The browser would open {}", url);
        return true;
    });
}

Driver::~Driver() {
    // Both go while the observer still stands, so what they log on the way out still reaches
    // Remember.
    renderer_.reset();
    application_.reset();
    Browser::SetLauncher({});
    Log::SetObserver({});
    Device::SetLanguage({});
}

void Driver::Frames(int count) {
    // A quit request drops the frames that are left, so callers may get fewer than they asked for.
    for (; count > 0 && !GetEngine().IsQuitRequested(); --count) {
        if (Web::IsBusy()) Web::WaitWhileBusy(kWebMillisecondsPerFrame);
        frame_ ? frame_(GetEngine()) : GetEngine().Step(kFrame);
    }
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds gives 30, and less than half a frame gives none.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once more at the end, so one that already
    // holds costs no frame. It runs again for the result and should therefore have no side
    // effects.
    for (long frames = std::lround(seconds / kFrame); frames > 0 && !condition(); --frames) Frames();
    return condition();
}

void Driver::Hold(const std::string& path, double seconds) {
    TapAt(ScreenCenterOf(Require(path)), seconds);
}

void Driver::Drag(const std::string& fromPath, const std::string& toPath) {
    DragBetween(ScreenCenterOf(Require(fromPath)), ScreenCenterOf(Require(toPath)));
}

void Driver::TapAt(Vec2 point, double holdSeconds) {
    Input::MovePointer(point);
    // The frame after the press lets the game see the pointer down before it goes up. With no hold
    // time a tap takes three frames: one pressed and two after the release.
    Input::PressPointer(point);
    Frames();
    Wait(holdSeconds);
    Input::ReleasePointer(point);
    Input::LeavePointer();
    Frames(2);
}

void Driver::DragBetween(Vec2 from, Vec2 to) {
    Input::MovePointer(from);
    Input::PressPointer(from);
    Frames();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Without the cast the integer division would give 0 until the last step. Frame 3 of 6
        // lies halfway, and frame 6 lands exactly on `to`, where the release follows.
        Input::MovePointer(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        Frames();
    }
    Input::ReleasePointer(to);
    Input::LeavePointer();
    Frames(2);
}

void Driver::Type(const std::string& text) {
    if (!Input::Focus()) throw std::runtime_error("no input field has the focus");
    Input::TypeText(text);
    Frames();
}

void Driver::Back() {
    Input::PressBack();
    Frames(2);
}

Renderer& Driver::ReadyRenderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    // Layout changes still waiting are applied here, so the picture shows nodes where they now
    // belong.
    LayoutGroup::RunPending();
    return *renderer_;
}

void Driver::Draw() {
    ReadyRenderer().Prepare();
    renderer_->Present();
}

void Driver::Shot(const std::string& pngFile) {
    ReadyRenderer().SaveScreenshot(pngFile);
}

void Driver::MoveClock(double seconds) {
    Clock::SetNow(Clock::Now() + seconds);
}

void Driver::SetPaused(bool paused) {
    GetEngine().SetPaused(paused);
}

void Driver::Quit() {
    GetEngine().RequestQuit();
    GetEngine().Quit();
}

Node& Driver::Require(const std::string& path) const {
    Node* node = Scenes::Find(path);
    if (!node) throw std::runtime_error("no active node at " + path);
    return *node;
}

std::vector<std::string> Driver::TakeLog() {
    return std::exchange(log_, {});
}

int Driver::DrawCalls() const {
    return renderer_ ? renderer_->DrawCalls() : 0;
}

void Driver::Remember(std::string_view line) {
    // Drops the oldest 10000 lines in one go, so the costly shift of the vector comes once in
    // 10000 lines and not with each new one.
    if (log_.size() >= kMostLogLines) log_.erase(log_.begin(), log_.begin() + kMostLogLines / 2);
    log_.emplace_back(line);
}

}  // namespace twofold
