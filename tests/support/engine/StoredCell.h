#pragma once

#include <string>

#include "engine/storage/PreferenceFile.h"

namespace twofold {

// Puts one value into the data folder's prefs.db through SQLite itself, as a damaged file or another program would
// leave it; the empty alternative is a NULL cell. Nothing else may have the file open.
void SetStoredCell(const std::string& dataDir, const std::string& key, const PreferenceValue& value);

}  // namespace twofold
