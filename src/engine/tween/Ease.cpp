/*
 * Evaluates easing curves. One table holds the In form of each family, and `ApplyEase` picks the
 * family and form by arithmetic on the enum value, so the order of `Ease`, three forms to a
 * family, must match the table.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace twofold {
namespace {

float OutBounce(float t) {
    // Each arc is a parabola with its low point at `middle`. For t = 0.5, x is 1.375, so the
    // second arc gives 0.125² + 0.75 = 0.765625.
    struct Arc {
        float end;
        float middle;
        float floor;
    };
    constexpr float kSpan = 2.75f;
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}};
    const float x = t * kSpan;
    for (const Arc& arc : kArcs) {
        if (x < arc.end) return (x - arc.middle) * (x - arc.middle) + arc.floor;
    }
    return 1;
}

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// The In form of each family, in the order of `Ease`; the other two forms are mirrored from it.
constexpr float (*kInForms[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return 1 - OutBounce(1 - t); },
    [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
};

}  // namespace

float ApplyEase(Ease ease, float t) {
    // `Linear` has no table entry, and the exponential curves would not quite give 0 at t = 0, so
    // the ends are settled here.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const auto in = kInForms[static_cast<int>(ease) / 3];
    // `InOutCubic` is 5: family 5 / 3 = 1, form 5 % 3 = 2. At t = 0.75 it gives 1 - 0.5³ / 2 =
    // 0.9375.
    switch (static_cast<int>(ease) % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace twofold
