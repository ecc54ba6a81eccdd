#pragma once

#include "engine/core/Random.h"

namespace twofold {

// A small random offset that keeps sparks and numbers from piling up on one spot.
inline Vec2 Scatter(float radius) {
    return Random::Cosmetic().InsideUnitCircle() * radius;
}

}  // namespace twofold
