#pragma once

#include "engine/ui/Image.h"

namespace twofold {

class HeroInfo;

// The picture of a hero's profession, which is the same at every level.
SpritePtr HeroPortrait(const HeroInfo& hero);

}  // namespace twofold
