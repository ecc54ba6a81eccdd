#pragma once

#include "battle/hud/FloatingText.h"

namespace twofold {

// A damage or heal number, or "MISS", that drifts away from a fighter.
class HUDText : public FloatingText {
public:
    void Init(const Node& target, std::string str);
};

}  // namespace twofold
