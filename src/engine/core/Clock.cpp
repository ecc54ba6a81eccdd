/*
 * Moves the shared static times on by one frame with each call of Advance.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>

namespace twofold {

double Clock::Now() {
    if (simulatedNow_) return *simulatedNow_;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::Advance(float seconds) {
    ++frame_;
    unscaledDelta_ = seconds;
    // The cap comes before the scale: 2 seconds at scale 0.5 add 1/6 to time_ but 2 to
    // unscaledTime_.
    delta_ = std::min(seconds, kLongestFrame) * scale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    if (simulatedNow_) *simulatedNow_ += seconds;
}

void Clock::Reset() {
    delta_ = unscaledDelta_ = 0;
    scale_ = 1;
    time_ = unscaledTime_ = 0;
    frame_ = 0;
    simulatedNow_.reset();
}

}  // namespace twofold
