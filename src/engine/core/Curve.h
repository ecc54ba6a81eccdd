#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace twofold {

// A value over time, given by keyframes. Before the first and after the last key it holds their values.
class Curve {
public:
    enum class Blend {
        Smooth,  // passes through the keys without overshooting, flat at both ends
        Linear,
        Step,
    };
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    // The keys are in ascending order of time.
    explicit Curve(std::vector<Key> keys, Blend blend = Blend::Smooth) : keys_(std::move(keys)), blend_(blend) {}

    // Reads "time value, time value, ...", optionally led by "linear:" or "step:"; or one number for a constant.
    static std::optional<Curve> Parse(std::string_view text);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }
    bool IsEmpty() const { return keys_.empty(); }

private:
    float SlopeAt(size_t index) const;

    std::vector<Key> keys_;
    Blend blend_ = Blend::Smooth;
};

}  // namespace twofold
