#pragma once

#include <string>

#include "pack/sound/Score.h"

namespace twofold {

// Mixes a score's voices at its loudness, never above 3 dB below full scale. A loop is exactly as long as its notes:
// what rings on past its end sounds at its beginning, so that it repeats without a seam.
Samples Synthesise(const Score& score);

// The bytes of a mono 16-bit WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace twofold
