#include "engine/scene/Engine.h"

#include <malloc.h>

#include <random>

#include "engine/assets/Assets.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/net/Web.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"

namespace twofold {
namespace {

constexpr int kLeastMappedBytes = 512 << 10;
constexpr int kMostSpareAtTheTop = 512 << 10;
constexpr int kMostHeaps = 4;

}  // namespace

// The settings are glibc's. Pictures and their makers' buffers come and go by the hundred kilobytes, most of them made
// on other cores and let go on this one. Left to itself, the allocator raises the size from which it takes blocks from
// the system to that of the largest block given back, and with it the room that a heap may keep spare at its end, up to
// tens of megabytes: the room that pictures leave would stay in the heaps. The sizes are therefore fixed, high enough
// that the game calls the system no more often than before. The end of a heap keeps no more than a block that large
// when this thread gives the pictures back, since the graphics driver takes and gives back a quarter of a megabyte in
// every frame that it draws, and a heap that kept less would shrink and grow again with each frame. Left to itself, the
// allocator would also give each core that makes pictures a heap of its own, each with its spare room; they share a
// few instead, which costs a start some milliseconds of waiting, and the reading of a large bag some tens.
void Engine::TuneTheHeap() {
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
    mallopt(M_TRIM_THRESHOLD, kMostSpareAtTheTop);
    mallopt(M_ARENA_MAX, kMostHeaps);
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (instance_) throw std::logic_error("Only one engine can run at a time");
    if (!options_.dataDir.empty()) Preferences::Open(options_.dataDir);
    Log::Reset();
    Clock::Reset();
    if (options_.now) Clock::SetNow(*options_.now);
    Random::Seed(options_.seed ? *options_.seed : std::random_device{}());
    Assets::Open(options_.assetsDir);
    instance_ = this;
}

Engine::~Engine() {
    Scenes::DestroyEverything();
    Scheduler::Sweep();
    Stage::Get().Clear();
    Scheduler::StopAll();
    Scheduler::Sweep();
    Tween::KillAll();
    Tween::AdvanceAll();
    Scenes::Reset();
    Screen::Reset();
    Input::Reset();
    for (const auto forget : atShutdown_) forget();
    Web::CancelAll();
    if (failure_) Preferences::DropUncommitted();
    Preferences::Close();
    Assets::Close();
    instance_ = nullptr;
}

void Engine::Step(float seconds, const std::function<void()>& draw) {
    Stage& stage = Stage::Get();
    // A scene asked for between frames, such as the first, is there for the next one: the first frame shows it rather
    // than an empty screen.
    Scenes::ApplyPendingLoad();
    Clock::Advance(seconds);
    Web::Poll();
    Input::Dispatch();

    RunFixedSteps();
    Collider::ReportAllContacts();
    stage.RunStarts();
    stage.RunUpdates();
    Scheduler::Resume(Wait::Phase::Update);
    Tween::AdvanceAll();
    stage.RunStarts();
    stage.RunLateUpdates();
    LayoutGroup::RunPending();
    if (draw) draw();
    Scheduler::Resume(Wait::Phase::EndOfFrame);
    Collider::NoteStartingPoints();

    Scheduler::Sweep();
    stage.FreeDestroyed();
    Scenes::ApplyPendingLoad();
    Save();
}

void Engine::RunFixedSteps() {
    for (; fixedTime_ + Clock::kFixedStep <= Clock::Time(); fixedTime_ += Clock::kFixedStep) {
        Scheduler::Resume(Wait::Phase::FixedStep);
    }
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    Stage::Get().SendPause(paused);
    Save();
}

void Engine::Quit() {
    if (failure_) return;
    Stage::Get().SendQuit();
    Save();
}

void Engine::Fail(std::string message) {
    if (!failure_) failure_ = std::move(message);
    RequestQuit();
}

void Engine::Save() {
    if (!failure_) Preferences::Commit();
}

}  // namespace twofold
