#pragma once

#include "battle/hud/FloatingText.h"
#include "engine/core/Color.h"

namespace twofold {

// A change of an attribute that rises from a piece of the interface, above every page.
class HUDAttr : public FloatingText {
public:
    void Init(const Node& target, std::string str, Color color);
};

}  // namespace twofold
