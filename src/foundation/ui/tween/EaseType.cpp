#include "foundation/ui/tween/EaseType.h"

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace twofold {
namespace {

// In the order of EaseType.
// clang-format off
constexpr std::pair<std::string_view, Ease> kEquations[] = {
    {"easeInQuad", Ease::InQuad}, {"easeOutQuad", Ease::OutQuad}, {"easeInOutQuad", Ease::InOutQuad},
    {"easeInCubic", Ease::InCubic}, {"easeOutCubic", Ease::OutCubic}, {"easeInOutCubic", Ease::InOutCubic},
    {"easeInQuart", Ease::InQuart}, {"easeOutQuart", Ease::OutQuart}, {"easeInOutQuart", Ease::InOutQuart},
    {"easeInQuint", Ease::InQuint}, {"easeOutQuint", Ease::OutQuint}, {"easeInOutQuint", Ease::InOutQuint},
    {"easeInSine", Ease::InSine}, {"easeOutSine", Ease::OutSine}, {"easeInOutSine", Ease::InOutSine},
    {"easeInExpo", Ease::InExpo}, {"easeOutExpo", Ease::OutExpo}, {"easeInOutExpo", Ease::InOutExpo},
    {"easeInCirc", Ease::InCirc}, {"easeOutCirc", Ease::OutCirc}, {"easeInOutCirc", Ease::InOutCirc},
    {"linear", Ease::Linear}, {"spring", Ease::Linear},
    {"easeInBounce", Ease::InBounce}, {"easeOutBounce", Ease::OutBounce}, {"easeInOutBounce", Ease::InOutBounce},
    {"easeInBack", Ease::InBack}, {"easeOutBack", Ease::OutBack}, {"easeInOutBack", Ease::InOutBack},
    {"easeInElastic", Ease::InElastic}, {"easeOutElastic", Ease::OutElastic}, {"easeInOutElastic", Ease::InOutElastic},
    {"punch", Ease::Linear},
};
// clang-format on
static_assert(std::size(kEquations) == static_cast<std::size_t>(EaseType::punch) + 1);

// A swing that gets faster as it dies away.
float Spring(float t) {
    const float swing = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (swing + t) * (1 + 1.2f * (1 - t));
}

}  // namespace

std::span<const std::pair<std::string_view, EaseType>> EaseTypeNames() {
    static const auto names = [] {
        std::vector<std::pair<std::string_view, EaseType>> all;
        for (const auto& equation : kEquations) all.emplace_back(equation.first, static_cast<EaseType>(all.size()));
        return all;
    }();
    return names;
}

float ApplyEase(EaseType type, float progress) {
    if (type == EaseType::spring) return Spring(progress);
    return ApplyEase(kEquations[static_cast<std::size_t>(type)].second, progress);
}

}  // namespace twofold
