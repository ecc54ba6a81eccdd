#pragma once

#include "client/core/Saturate.h"

namespace twofold {

// A stat times a factor, in single precision and floored. Late-game products can pass what an int
// holds; they stop at the limit instead of wrapping round into a heal.
inline int FloorTimes(float factor, int stat) {
    return FloorToInt(factor * static_cast<float>(stat));
}

}  // namespace twofold
