/*
 * Derives every kind of draw from Bits, which moves the state on by one step each time.
 */
#include "engine/core/Random.h"

namespace twofold {

// SplitMix64.
uint64_t RandomStream::Bits() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits first, as the span between two ints can exceed an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    constexpr uint64_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Bits() & kLargest) / kLargest;
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The root spreads points evenly over the area; without it they would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

void Random::Seed(uint64_t seed) {
    RandomStream seeds(seed);
    rules_ = RandomStream(seeds.Bits());
    cosmetic_ = RandomStream(seeds.Bits());
}

}  // namespace twofold
