/*
 * Reads keyframes from text and blends between the two that surround a time. Parse lets only
 * strictly ascending times through, and Evaluate relies on that order for its search and its
 * divisions. The smooth blend also asks SlopeAt for the steepness at both keys.
 */
#include "engine/core/Curve.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace twofold {

std::optional<Curve> Curve::Parse(std::string_view text) {
    Blend blend = Blend::Smooth;
    if (const size_t colon = text.find(':'); colon != text.npos) {
        const std::string_view name = Trim(text.substr(0, colon));
        if (name != "linear" && name != "step") return std::nullopt;
        blend = name == "linear" ? Blend::Linear : Blend::Step;
        text.remove_prefix(colon + 1);
    }
    if (const auto constant = ParseNumbers(text); constant && constant->size() == 1) {
        // A single key at time 0 makes Evaluate return its value for every time.
        return Curve({{0, constant->front()}});
    }
    std::vector<Key> keys;
    for (const std::string_view part : Split(text, ',')) {
        const auto numbers = ParseNumbers(part);
        if (!numbers || numbers->size() != 2) return std::nullopt;
        if (!keys.empty() && (*numbers)[0] <= keys.back().time) return std::nullopt;
        keys.push_back({(*numbers)[0], (*numbers)[1]});
    }
    return Curve(std::move(keys), blend);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // The negated test also catches a NaN time, which would otherwise pass both checks.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // Here the time lies strictly between the first and last key, so the search stops at the last
    // one at the latest.
    size_t next = 1;
    while (keys_[next].time <= time) ++next;
    const Key& from = keys_[next - 1];
    const Key& to = keys_[next];
    if (blend_ == Blend::Step) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (blend_ == Blend::Linear) return Lerp(from.value, to.value, t);

    // A cubic through both keys with the given slopes. Keys (0, 0), (1, 1), (2, 2) at time 0.5:
    // the blend gives 0.5, the bend -0.125, the result 0.375.
    const float bend = t * (1 - t) * span * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

// The harmonic mean of the neighbouring slopes keeps the curve between its keys.
float Curve::SlopeAt(size_t index) const {
    if (index == 0 || index + 1 == keys_.size()) return 0;
    const auto slope = [](const Key& a, const Key& b) { return (b.value - a.value) / (b.time - a.time); };
    const float before = slope(keys_[index - 1], keys_[index]);
    const float after = slope(keys_[index], keys_[index + 1]);
    // Slopes 1 and 3 give 1.5; a peak, a dip or a level neighbour gives 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace twofold
