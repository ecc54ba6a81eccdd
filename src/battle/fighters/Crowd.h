#pragma once

#include <span>

#include "engine/core/Ref.h"

namespace twofold {

class Character;

// Fighters never block a cell, so they often stand on the same one. This nudges their figures
// apart, for the eye only: where they are for the rules does not change. Call it a few times a
// second with the fighters in drawing order.
void SpreadCrowd(std::span<const Ref<Character>> fighters);

}  // namespace twofold
