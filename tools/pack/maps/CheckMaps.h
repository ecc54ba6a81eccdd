#pragma once

#include "pack/PackJob.h"

namespace twofold {

// Reads every map that the battle can show and holds it to the map rules. Throws `ContentError`.
void CheckMaps(const PackJob& job);

}  // namespace twofold
