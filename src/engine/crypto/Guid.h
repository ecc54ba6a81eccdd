#pragma once

#include <string>

namespace twofold {

// 32 random lower-case hexadecimal digits. They come from the system, not from the game's dice.
std::string NewGuid();

}  // namespace twofold
