#pragma once

#include "pack/PackJob.h"

namespace twofold {

// Renders each score of assets/sounds into a WAV file, unless that is newer than all it is made from.
void PackSounds(const PackJob& job);

}  // namespace twofold
