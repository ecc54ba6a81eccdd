#pragma once

#include <span>

#include "engine/core/Geometry.h"

namespace twofold {

// The centre nearest to that of `wanted` at which a rectangle of its size lies inside `bounds`, clear of `control` and
// of every rectangle in `reading` (what the tip speaks of). Where no place is clear of all, it keeps clear of the
// control and covers as little of the rest as it can; where even that fails, it only keeps inside the bounds.
Vec2 BalloonPlace(const Rect& wanted, const Rect& bounds, const Rect& control, std::span<const Rect> reading = {});

}  // namespace twofold
