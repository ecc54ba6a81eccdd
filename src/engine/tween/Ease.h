#pragma once

namespace twofold {

// The standard easing equations; each family has an In, an Out and an InOut form.
// clang-format off
enum class Ease {
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBounce, OutBounce, InOutBounce,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    Linear,
};
// clang-format on

// Maps progress in [0, 1] to eased progress, which starts at 0 and ends at 1 but may overshoot between.
float ApplyEase(Ease ease, float t);

}  // namespace twofold
