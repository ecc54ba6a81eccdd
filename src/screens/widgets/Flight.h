#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Geometry.h"

namespace twofold {

class Node;

// Carries a reward's icon to `target` in one second. Halfway it passes a random point of `swerve`, an area around its
// start, so that icons which leave together fan out.
Routine Fly(Ref<Node> icon, Vec2 target, Rect swerve);

}  // namespace twofold
