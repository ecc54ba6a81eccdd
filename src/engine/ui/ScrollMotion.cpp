/*
 * Keeps an offset that is moved by a finger, by leftover speed, by wheel nudges and by a spring at
 * the ends. Between Grab and Release, Pull moves the offset at once and Advance merely measures
 * the speed. After the release Advance does the moving, so it has to run once per frame in both
 * states.
 */
#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace twofold {
namespace {

// Rates of exponential approach, per second.
constexpr float kFriction = 3;
constexpr float kEdgeFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kNudgeRate = 20;
constexpr float kSpeedTrackingRate = 25;

// Past an end, the content follows the finger half as fast at this overshoot, and ever slower beyond.
constexpr float kStretch = 40;
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;

// Two steps of half the time cover the same share as one whole step, so the motion hardly depends
// on the frame rate.
float ShareCovered(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

// How much of the distance an approach covers in this time; it ends instead of creeping for ever.
float Approach(float distance, float rate, float seconds) {
    return std::abs(distance) < kRestDistance ? distance : distance * ShareCovered(rate, seconds);
}

}  // namespace

void ScrollMotion::SetRange(float range) {
    range = std::max(range, 0.0f);
    if (range == range_) return;
    range_ = range;
    // An overshoot is cut off only when the range changes; with the same range it is left to
    // stretch or spring back.
    if (Overshoot() != 0) JumpTo(offset_);
}

void ScrollMotion::JumpTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, range_);
    speed_ = 0;
    nudgeLeft_ = 0;
}

void ScrollMotion::Grab() {
    held_ = true;
    speed_ = 0;
    nudgeLeft_ = 0;
}

void ScrollMotion::Pull(float distance) {
    const float before = offset_;
    offset_ += distance;
    // The product is positive only when pulling further out, so the way back is not slowed. From
    // offset 100 at range 100, a pull of 40 overshoots by 40 and half of it is taken back, leaving
    // 120.
    if (const float overshoot = Overshoot(); overshoot * distance > 0) {
        const float beyond = std::copysign(std::min(std::abs(overshoot), std::abs(distance)), distance);
        offset_ -= beyond * (1 - kStretch / (kStretch + std::abs(overshoot)));
    }
    pulledThisFrame_ += offset_ - before;
}

void ScrollMotion::Nudge(float distance) {
    if (held_) return;
    speed_ = 0;
    // Nudges in quick succession add up, but the target stays in range: at offset 50 of 100, a
    // nudge of 140 leaves 50 to go.
    nudgeLeft_ = std::clamp(offset_ + nudgeLeft_ + distance, 0.0f, range_) - offset_;
}

void ScrollMotion::Advance(float seconds) {
    if (seconds <= 0) return;
    if (held_) {
        // Averages the speed over recent frames. Holding still feeds in zeros, so a pause before
        // letting go takes the glide away.
        speed_ = std::lerp(speed_, pulledThisFrame_ / seconds, ShareCovered(kSpeedTrackingRate, seconds));
        pulledThisFrame_ = 0;
        return;
    }
    pulledThisFrame_ = 0;
    const float nudge = Approach(nudgeLeft_, kNudgeRate, seconds);
    nudgeLeft_ -= nudge;
    offset_ += nudge + speed_ * seconds;

    const float overshoot = Overshoot();
    offset_ -= Approach(overshoot, kSpringRate, seconds);
    // Beyond an end the glide dies much faster, so the spring soon wins.
    speed_ *= 1 - ShareCovered(overshoot == 0 ? kFriction : kEdgeFriction, seconds);
    if (std::abs(speed_) < kRestSpeed) speed_ = 0;
}

float ScrollMotion::Overshoot() const {
    return offset_ - std::clamp(offset_, 0.0f, range_);
}

}  // namespace twofold
