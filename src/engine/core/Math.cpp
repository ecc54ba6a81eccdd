/*
 * Small steps for moving values and points toward a target, frame by frame.
 */
#include "engine/core/Math.h"

namespace twofold {

Vec2 Normalized(Vec2 v) {
    constexpr float kShortest = 1e-5f;
    const float length = Length(v);
    return length > kShortest ? v / length : Vec2{};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const Vec2 gap = to - from;
    const float distance = Length(gap);
    // A distance of 0 has already returned above for any maxDistance from 0 up, so this does not
    // divide by zero.
    return distance <= maxDistance ? to : from + gap * (maxDistance / distance);
}

// The caller keeps `velocity` from one call to the next, as each step starts from it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const float gap = current - target;
    const float drift = (velocity + omega * gap) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    const float next = target + (gap + drift) * decay;
    // True when the step ended on the far side of the target from where it began.
    const bool overshot = (target > current) == (next > target);
    if (!overshot) return next;
    velocity = 0;
    return target;
}

}  // namespace twofold
