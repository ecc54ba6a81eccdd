#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Bitmap.h"

namespace twofold {

// Makes large pictures on a background thread while the frames go on, before they are first drawn, such as those of a
// dialog that is still sliding onto the screen: made when it is first drawn, one takes milliseconds.
class Prefetch {
public:
    static constexpr std::size_t kMostBytes = 16 << 20;

    Prefetch() = default;
    // What was not started yet is not.
    ~Prefetch();
    Prefetch(const Prefetch&) = delete;
    Prefetch& operator=(const Prefetch&) = delete;

    // Starts making the picture, unless one made ahead before was not taken (one that comes and goes out of sight
    // would be made again and again) or what waits would then take more than kMostBytes. Says whether it is on its
    // way, and keeps it so for this frame.
    bool Start(std::uint64_t key, std::size_t bytes, std::int64_t frame, std::function<Bitmap()> make);
    bool IsOnItsWay(std::uint64_t key) const { return made_.contains(key); }
    bool IsReady(std::uint64_t key) const;
    // The picture that is being made or is made. One that has not been started yet is not: a frame makes it itself
    // rather than wait behind other background work. None (not valid) when it is not on its way, or was not started.
    std::future<Bitmap> Take(std::uint64_t key);
    // Those made for what then did not come on screen within half a second.
    void ForgetUnused(std::int64_t frame);
    // So that what was made ahead and not taken may be again.
    void Restart() { untaken_.clear(); }

private:
    struct Making;
    struct Ahead {
        std::shared_ptr<Making> making;
        std::int64_t lastFrame;
        std::size_t bytes;
    };

    std::unordered_map<std::uint64_t, Ahead> made_;
    std::unordered_set<std::uint64_t> untaken_;
    std::size_t bytes_ = 0;
};

}  // namespace twofold
