#pragma once

#include <string>

#include "engine/render/TileMapData.h"

namespace twofold {

// Checks what the battle takes for granted about map `id`: its markers, room to stand and walk between them, and
// landscape all round the camera. Throws `ContentError` at the line of the marker concerned.
void CheckMapRules(const std::string& file, int id, const TileMapData& map);

}  // namespace twofold
