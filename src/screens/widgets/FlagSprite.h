#pragma once

#include <string>

#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "foundation/util/Atlas.h"

namespace twofold {

inline constexpr int kFlagCount = 5;

// A team's flag, by its index.
inline std::shared_ptr<const Sprite> FlagSprite(int index) {
    return Client::Ins()->Player->CommonAtlas()->GetSprite("Flag_" + std::to_string(index));
}

}  // namespace twofold
