#pragma once

namespace twofold {

// The battle's scene, which replaces the launcher's.
inline constexpr const char* kGameScene = "_Game/__Scenes/Game";

}  // namespace twofold
