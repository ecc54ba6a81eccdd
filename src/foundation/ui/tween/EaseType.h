/*
 * Names the easings, whose values count up from 0 without gaps so that they can index the table of
 * equations.
 */
#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace twofold {

// The easings that a tween component can name.
// clang-format off
enum class EaseType {
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    linear, spring,
    easeInBounce, easeOutBounce, easeInOutBounce,
    easeInBack, easeOutBack, easeInOutBack,
    easeInElastic, easeOutElastic, easeInOutElastic,
    // Stays last, because the check of the table's size is derived from it.
    punch,
};
// clang-format on

std::span<const std::pair<std::string_view, EaseType>> EaseTypeNames();
// Expects a progress within 0 to 1, but the result may leave that range, as easeInBack does.
float ApplyEase(EaseType type, float progress);

}  // namespace twofold
