#pragma once

#include <span>

#include "engine/core/Ref.h"

namespace twofold {

class Character;
class GameTeam;
class WalkGrid;

// Fighters never block a cell, so a fight tends to pile up on one or two. This arranges their
// figures for the eye: `leftTeam` left of a front line and the others right of it, archers behind,
// and nobody on top of another. Where they are for the rules does not change. Call it a few times a
// second with the fighters in drawing order, the dead last.
void SpreadCrowd(std::span<const Ref<Character>> fighters, const GameTeam& leftTeam, const WalkGrid& road);

}  // namespace twofold
