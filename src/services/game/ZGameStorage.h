#pragma once

#include "services/game/ZGameFolder.h"

// The names and forms under which the game service's client keeps its state.
namespace twofold::ZGameStorage {

inline constexpr const char* kParamFile = "param";
inline constexpr const char* kConfigFile = "config";
inline constexpr const char* kSessionFile = "session";
inline constexpr const char* kAliveKey = "Z_ALIVE";

void WriteSession(const ZGameFolder& folder, const std::string& id, int64_t start, int64_t last);
void WriteHeartbeatInterval(const ZGameFolder& folder, int seconds);

// Moves what older versions kept in the plain preferences into files.
void MigratePreferences(const ZGameFolder& folder);

}  // namespace twofold::ZGameStorage
