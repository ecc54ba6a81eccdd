/*
 * Turns linear progress into eased progress through a table of named functions. An EaseType value
 * is the index of its entry, so ApplyEase is a plain lookup, and EaseTypeNames builds its list
 * from the same table, which keeps names, values and functions together. The curves are stateless
 * functions of a progress from 0 to 1. Out forms mostly mirror the In forms, and in-and-out forms
 * join two halves at 0.5.
 */
#include "foundation/ui/tween/EaseType.h"

#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace twofold {
namespace {

// The tween components keep their own equations, the classic ones of these names, apart from the engine's tweens.
constexpr float kBackOvershoot = 1.70158f;
// The in-and-out back swings further on each side.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
// Measured in the argument of ElasticSwing, so the plain elastic curves, whose argument covers a
// length of 1, make a little over three swings.
constexpr float kElasticPeriod = 0.3f;
// The in-and-out elastic takes half again as long for a swing.
constexpr float kInOutElasticPeriod = kElasticPeriod * 1.5f;

float Power(float t, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

float InPower(float t, int exponent) {
    return Power(t, exponent);
}

// The In curve turned by half a circle: for t = 0.25 and exponent 2 it gives 1 - 0.75 * 0.75 =
// 0.4375.
float OutPower(float t, int exponent) {
    return 1 - Power(1 - t, exponent);
}

// Each half runs at double speed and half height. With exponent 2, 0.25 gives 0.5 * 0.5 / 2 =
// 0.125 and 0.75 gives 1 - 0.125 = 0.875, and both branches tend to 0.5 in the middle.
float InOutPower(float t, int exponent) {
    return t < 0.5f ? Power(2 * t, exponent) / 2 : 1 - Power(2 - 2 * t, exponent) / 2;
}

float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float OutSine(float t) {
    return std::sin(t * kPi / 2);
}

float InOutSine(float t) {
    return (1 - std::cos(kPi * t)) / 2;
}

// The exponential curves meet their ends exactly, where the bare formula would miss them by 2^-10.
float InExpo(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float OutExpo(float t) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}

float InOutExpo(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // Both branches come to 0.5 at t = 0.5, as the power of two is 1 there, so the halves join
    // without a jump.
    return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
}

// The circular curves need a progress within 0 to 1: here a t above 1 makes the root's argument
// negative and the result NaN.
float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float OutCirc(float t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}

float InOutCirc(float t) {
    const float u = 2 * t;
    return u < 1 ? (1 - std::sqrt(1 - u * u)) / 2 : (std::sqrt(1 - (u - 2) * (u - 2)) + 1) / 2;
}

// Four arcs of falling height; the last one ends at 1.
float OutBounce(float t) {
    // One parabola in stretched time x: it holds up to `end` and has its lowest value, `floor`, at
    // `middle`. Neighbouring arcs meet at 1, as at x = 2, where 0.25 + 0.75 and 0.0625 + 0.9375
    // agree.
    struct Arc {
        float end;
        float middle;
        float floor;
    };
    constexpr float kSpan = 2.75f;
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}};
    const float x = t * kSpan;
    for (const Arc& arc : kArcs) {
        // For t = 0.5, x is 1.375, which falls in the second arc and gives 0.125 * 0.125 + 0.75 =
        // 0.765625.
        if (x < arc.end) return (x - arc.middle) * (x - arc.middle) + arc.floor;
    }
    // Reached at t = 1, where x equals kSpan and the strict comparison rejects the last arc as
    // well.
    return 1;
}

float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

float InOutBounce(float t) {
    return t < 0.5f ? InBounce(2 * t) / 2 : OutBounce(2 * t - 1) / 2 + 0.5f;
}

float InBack(float t) {
    // The bracket is negative for small t, so the curve first dips below 0: t = 0.5 gives about
    // -0.088.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float OutBack(float t) {
    const float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

float InOutBack(float t) {
    constexpr float s = kInOutBackOvershoot;
    const float u = 2 * t;
    if (u < 1) return u * u * ((s + 1) * u - s) / 2;
    // Shifts the second half to run from -1 to 0. At w = -1 the result is (-1 + 2) / 2 = 0.5,
    // where the first half ends.
    const float w = u - 2;
    return (w * w * ((s + 1) * w + s) + 2) / 2;
}

// A swing of amplitude 1 that starts a quarter period late, so that it passes through the ends.
float ElasticSwing(float u, float period) {
    // At u = 0 this is sin(-pi / 2) = -1, which lets OutElastic start at -1 + 1 = 0 and InElastic
    // arrive at 1.
    return std::sin((u - period / 4) * 2 * kPi / period);
}

float InElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::exp2(10 * (t - 1)) * ElasticSwing(t - 1, kElasticPeriod);
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::exp2(-10 * t) * ElasticSwing(t, kElasticPeriod) + 1;
}

float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float u = 2 * t - 1;
    if (u < 0) return -std::exp2(10 * u) * ElasticSwing(u, kInOutElasticPeriod) / 2;
    return std::exp2(-10 * u) * ElasticSwing(u, kInOutElasticPeriod) / 2 + 1;
}

float Linear(float t) {
    return t;
}

// A swing that gets faster as it dies away.
float Spring(float t) {
    // The power fades the swing to 0 at t = 1, where the result is exactly 1. A t above 1 would
    // give it a negative base and so NaN. On the way the curve overshoots, to about 1.05 at t =
    // 0.5.
    const float swing = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (swing + t) * (1 + 1.2f * (1 - t));
}

// The lambdas in the table capture nothing, so they convert to this plain function pointer.
struct Equation {
    std::string_view name;
    float (*function)(float);
};

// In the order of EaseType.
// clang-format off
constexpr Equation kEquations[] = {
    {"easeInQuad", [](float t) { return InPower(t, 2); }},
    {"easeOutQuad", [](float t) { return OutPower(t, 2); }},
    {"easeInOutQuad", [](float t) { return InOutPower(t, 2); }},
    {"easeInCubic", [](float t) { return InPower(t, 3); }},
    {"easeOutCubic", [](float t) { return OutPower(t, 3); }},
    {"easeInOutCubic", [](float t) { return InOutPower(t, 3); }},
    {"easeInQuart", [](float t) { return InPower(t, 4); }},
    {"easeOutQuart", [](float t) { return OutPower(t, 4); }},
    {"easeInOutQuart", [](float t) { return InOutPower(t, 4); }},
    {"easeInQuint", [](float t) { return InPower(t, 5); }},
    {"easeOutQuint", [](float t) { return OutPower(t, 5); }},
    {"easeInOutQuint", [](float t) { return InOutPower(t, 5); }},
    {"easeInSine", InSine}, {"easeOutSine", OutSine}, {"easeInOutSine", InOutSine},
    {"easeInExpo", InExpo}, {"easeOutExpo", OutExpo}, {"easeInOutExpo", InOutExpo},
    {"easeInCirc", InCirc}, {"easeOutCirc", OutCirc}, {"easeInOutCirc", InOutCirc},
    {"linear", Linear}, {"spring", Spring},
    {"easeInBounce", InBounce}, {"easeOutBounce", OutBounce}, {"easeInOutBounce", InOutBounce},
    {"easeInBack", InBack}, {"easeOutBack", OutBack}, {"easeInOutBack", InOutBack},
    {"easeInElastic", InElastic}, {"easeOutElastic", OutElastic}, {"easeInOutElastic", InOutElastic},
    {"punch", Linear},
};
// clang-format on
static_assert(std::size(kEquations) == static_cast<std::size_t>(EaseType::punch) + 1);

}  // namespace

std::span<const std::pair<std::string_view, EaseType>> EaseTypeNames() {
    // Built on the first call and kept for the rest of the program, so the returned span stays
    // valid.
    static const auto names = [] {
        std::vector<std::pair<std::string_view, EaseType>> all;
        // The size is read before the entry is added, so the first name gets value 0 and each
        // later one the next.
        for (const auto& equation : kEquations) all.emplace_back(equation.name, static_cast<EaseType>(all.size()));
        return all;
    }();
    return names;
}

float ApplyEase(EaseType type, float progress) {
    // The index is not checked, so `type` has to be one of the enumerators.
    return kEquations[static_cast<std::size_t>(type)].function(progress);
}

}  // namespace twofold
