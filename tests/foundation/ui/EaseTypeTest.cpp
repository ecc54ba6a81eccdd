/*
 * Compares each easing function with values worked out independently, and checks that its name and
 * number belong together. A table row stands at the position of its enum number, so the row index
 * serves as the expected number while the name is used to find the entry. Adding or moving an ease
 * means changing the table in step.
 */
#include "foundation/ui/tween/EaseType.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <gtest/gtest.h>

namespace twofold {
namespace {

TEST(EaseTypeTest, EveryEaseFollowsTheClassicEquationOfItsName) {
    // Worked out from the classic equations on their own, at t = 0, 0.25, 0.5, 0.75 and 1, in the order of the
    // names' numbers. Back in-and-out overshoots by 1.70158 x 1.525; elastic in-and-out has a period of 0.45.
    const struct {
        std::string_view name;
        // Quarter steps reach both halves of the in-and-out eases, which meet at 0.5. For
        // easeOutQuad at 0.25 the value is 1 - 0.75 x 0.75 = 0.4375. The ends must be exact within
        // the tolerance: the bare formula for easeInExpo gives 2^-10, about 0.00098, at t = 0,
        // which would fail. Back, elastic and spring leave the range 0 to 1, so results must not
        // be clamped.
        std::array<float, 5> values;
    } cases[] = {
        {"easeInQuad", {0, 0.0625, 0.25, 0.5625, 1}},
        {"easeOutQuad", {0, 0.4375, 0.75, 0.9375, 1}},
        {"easeInOutQuad", {0, 0.125, 0.5, 0.875, 1}},
        {"easeInCubic", {0, 0.015625, 0.125, 0.421875, 1}},
        {"easeOutCubic", {0, 0.578125, 0.875, 0.984375, 1}},
        {"easeInOutCubic", {0, 0.0625, 0.5, 0.9375, 1}},
        {"easeInQuart", {0, 0.003906, 0.0625, 0.316406, 1}},
        {"easeOutQuart", {0, 0.683594, 0.9375, 0.996094, 1}},
        {"easeInOutQuart", {0, 0.03125, 0.5, 0.96875, 1}},
        {"easeInQuint", {0, 0.000977, 0.03125, 0.237305, 1}},
        {"easeOutQuint", {0, 0.762695, 0.96875, 0.999023, 1}},
        {"easeInOutQuint", {0, 0.015625, 0.5, 0.984375, 1}},
        {"easeInSine", {0, 0.07612, 0.292893, 0.617317, 1}},
        {"easeOutSine", {0, 0.382683, 0.707107, 0.92388, 1}},
        {"easeInOutSine", {0, 0.146447, 0.5, 0.853553, 1}},
        {"easeInExpo", {0, 0.005524, 0.03125, 0.176777, 1}},
        {"easeOutExpo", {0, 0.823223, 0.96875, 0.994476, 1}},
        {"easeInOutExpo", {0, 0.015625, 0.5, 0.984375, 1}},
        {"easeInCirc", {0, 0.031754, 0.133975, 0.338562, 1}},
        {"easeOutCirc", {0, 0.661438, 0.866025, 0.968246, 1}},
        {"easeInOutCirc", {0, 0.066987, 0.5, 0.933013, 1}},
        {"linear", {0, 0.25, 0.5, 0.75, 1}},
        {"spring", {0, 0.663337, 1.051016, 0.986345, 1}},
        {"easeInBounce", {0, 0.027344, 0.234375, 0.527344, 1}},
        {"easeOutBounce", {0, 0.472656, 0.765625, 0.972656, 1}},
        {"easeInOutBounce", {0, 0.117188, 0.5, 0.882812, 1}},
        {"easeInBack", {0, -0.064137, -0.087698, 0.18259, 1}},
        {"easeOutBack", {0, 0.81741, 1.087697, 1.064137, 1}},
        {"easeInOutBack", {0, -0.099682, 0.5, 1.099682, 1}},
        {"easeInElastic", {0, -0.005524, -0.015625, 0.088388, 1}},
        {"easeOutElastic", {0, 0.911612, 1.015625, 1.005524, 1}},
        {"easeInOutElastic", {0, 0.011969, 0.5, 0.988031, 1}},
        {"punch", {0, 0.25, 0.5, 0.75, 1}},
    };
    const auto names = EaseTypeNames();
    // An ease added without a row fails here and can't slip through untested.
    ASSERT_EQ(names.size(), std::size(cases));
    for (std::size_t number = 0; number < std::size(cases); ++number) {
        const auto& expected = cases[number];
        // Looks the entry up by name, so the order in which EaseTypeNames lists its entries
        // doesn't matter.
        const auto named = std::ranges::find(names, expected.name, [](const auto& entry) { return entry.first; });
        // Has to end the test at once, because the lines below read through the iterator.
        ASSERT_NE(named, names.end()) << expected.name;
        EXPECT_EQ(static_cast<std::size_t>(named->second), number) << expected.name;
        for (std::size_t i = 0; i < expected.values.size(); ++i) {
            const float t = static_cast<float>(i) / 4;
            // The table is rounded to six decimals and the result is a float, so the tolerance is
            // wider than both errors.
            EXPECT_NEAR(ApplyEase(named->second, t), expected.values[i], 1e-5) << expected.name << " at " << t;
        }
    }
}

}  // namespace
}  // namespace twofold
