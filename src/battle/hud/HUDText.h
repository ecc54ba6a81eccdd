#pragma once

#include "battle/hud/FloatingText.h"
#include "engine/core/Color.h"

namespace twofold {

// A damage or heal number, or "MISS", that drifts away from a fighter.
class HUDText : public FloatingText {
public:
    void Bind(Binder& bind) override;
    void Init(const Node& target, std::string str, bool isOnMyTeam);

private:
    // What the player's heroes take is told from what they deal by its colour.
    Color foeColor_;
    Color myTeamColor_;
};

}  // namespace twofold
