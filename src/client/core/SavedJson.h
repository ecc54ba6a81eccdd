#pragma once

#include <optional>
#include <string>

#include "foundation/json/Json.h"

namespace twofold {

// The JSON document saved under a key, or nothing when the key is absent or empty. Any other content throws, naming the
// key, so that a damaged save is never mistaken for a new game.
std::optional<JObject> ReadSavedObject(const std::string& key);
std::optional<JArray> ReadSavedArray(const std::string& key);

}  // namespace twofold
