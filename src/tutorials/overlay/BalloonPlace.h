#pragma once

#include "engine/core/Geometry.h"

namespace twofold {

// The centre nearest to that of `wanted` at which a rectangle of its size lies inside `bounds` and clear of `keepOut`.
// Where there is no room beside `keepOut`, it only keeps inside the bounds.
Vec2 BalloonPlace(const Rect& wanted, const Rect& bounds, const Rect& keepOut);

}  // namespace twofold
