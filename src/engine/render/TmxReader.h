#pragma once

#include <functional>

#include "engine/render/TileMapData.h"

namespace twofold {

// Gives the bytes of a file below the assets folder, or nothing when it is absent.
using AssetFileReader = std::function<std::optional<std::string>(std::string_view file)>;

// Reads a map and the tilesets it names. Throws `ContentError` for a fault, and for what the editor offers but the
// game cannot draw.
TileMapData ReadTmx(const AssetFile& file, const AssetFileReader& readFile);

}  // namespace twofold
