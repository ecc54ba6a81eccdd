#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace twofold {

// A point or a direction; y points up.
using Vec2 = glm::vec2;
// A whole-numbered position on a tile grid.
using Cell = glm::ivec2;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Blends two values; `t` is not clamped, so easings may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

inline float SquaredLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float Length(Vec2 v) {
    return std::sqrt(SquaredLength(v));
}
// The direction of `v`, or zero when it has none.
Vec2 Normalized(Vec2 v);

// Steps from `from` toward `to` by at most `maxDistance`, landing exactly on it.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);

// One step of a critically damped spring that reaches `target` in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace twofold
