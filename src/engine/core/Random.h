#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace twofold {

// A seeded sequence of draws that is the same on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

    // In [min, max); `min` when that range is empty.
    int Range(int min, int max);
    // In [min, max].
    float Range(float min, float max);
    // In [0, 1].
    float Value();
    Vec2 InsideUnitCircle();
    uint64_t Bits();

private:
    uint64_t state_;
};

// The game's dice. Whatever changes only the look draws from `Cosmetic()`, so the same seed and input give the same
// game whether it is drawn or not.
class Random {
public:
    static void Seed(uint64_t seed);

    static int Range(int min, int max) { return rules_.Range(min, max); }
    static float Range(float min, float max) { return rules_.Range(min, max); }
    static float Value() { return rules_.Value(); }

    static RandomStream& Cosmetic() { return cosmetic_; }

private:
    static inline RandomStream rules_;
    static inline RandomStream cosmetic_;
};

}  // namespace twofold
