#pragma once

#include "engine/core/Geometry.h"

namespace twofold {

class Node;

// The topmost node that catches a touch at this screen point, or null.
Node* HitTest(Vec2 screenPoint);

// Whether a tap there would hit this node or one inside it.
bool TapReaches(Vec2 screenPoint, const Node& node);

// A screen point in the units of a node of the interface, from its pivot.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);

// Whether the node itself has an enabled handler of presses, clicks, drags or drops.
bool TakesTouches(const Node& node);

}  // namespace twofold
