/*
 * Runs picture-making functions in the background and keeps their futures by key until a frame
 * takes them or they go unused. A job touches only its shared Making, not the map, the byte count
 * or the set of untaken keys. The atomic state settles who gets a queued picture: the job, Take or
 * the destructor, whichever first moves it out of kQueued.
 */
#include "engine/render/Prefetch.h"

#include <atomic>
#include <chrono>

#include "engine/core/Parallel.h"

namespace twofold {
namespace {

// How long a picture made ahead waits to be drawn.
constexpr std::int64_t kUnusedFrames = 30;

}  // namespace

// Shared with the background thread, which may finish after the page has gone.
struct Prefetch::Making {
    enum State { kQueued, kRunning, kDropped };

    std::function<Bitmap()> make;
    std::atomic<int> state{kQueued};
    std::promise<Bitmap> promise;
    std::future<Bitmap> picture = promise.get_future();
};

Prefetch::~Prefetch() {
    for (const auto& [key, ahead] : made_) {
        int queued = Making::kQueued;
        // A job that is already running fails this exchange and finishes on its own reference.
        ahead.making->state.compare_exchange_strong(queued, Making::kDropped);
    }
}

bool Prefetch::Start(std::uint64_t key, std::size_t bytes, std::int64_t frame, std::function<Bitmap()> make) {
    if (const auto known = made_.find(key); known != made_.end()) {
        known->second.lastFrame = frame;
        return true;
    }
    // bytes_ counts finished pictures too, until they are taken or forgotten.
    if (untaken_.contains(key) || bytes_ + bytes > kMostBytes) return false;
    auto making = std::make_shared<Making>();
    making->make = std::move(make);
    made_.emplace(key, Ahead{making, frame, bytes});
    bytes_ += bytes;
    RunAside([making] {
        int queued = Making::kQueued;
        if (!making->state.compare_exchange_strong(queued, Making::kRunning)) return;
        try {
            making->promise.set_value(making->make());
        } catch (...) {
            making->promise.set_exception(std::current_exception());
        }
        // Frees what the function captured, as the finished picture may wait for many frames.
        making->make = nullptr;
    });
    return true;
}

bool Prefetch::IsReady(std::uint64_t key) const {
    const auto known = made_.find(key);
    return known != made_.end() &&
           known->second.making->picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::future<Bitmap> Prefetch::Take(std::uint64_t key) {
    const auto known = made_.find(key);
    if (known == made_.end()) return {};
    // Erasing the entry drops the map's reference, so this copy keeps the state and the future
    // alive.
    const std::shared_ptr<Making> making = known->second.making;
    bytes_ -= known->second.bytes;
    made_.erase(known);
    int queued = Making::kQueued;
    if (making->state.compare_exchange_strong(queued, Making::kDropped)) return {};
    return std::move(making->picture);
}

void Prefetch::ForgetUnused(std::int64_t frame) {
    std::erase_if(made_, [&](const auto& entry) {
        const Ahead& ahead = entry.second;
        // Last wanted in frame 100, a picture is kept through frame 130 and may go in frame 131;
        // an unfinished one stays.
        if (ahead.lastFrame + kUnusedFrames >= frame ||
            ahead.making->picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        bytes_ -= ahead.bytes;
        untaken_.insert(entry.first);
        return true;
    });
}

}  // namespace twofold
