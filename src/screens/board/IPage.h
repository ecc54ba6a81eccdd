#pragma once

#include "client/game/GameEnums.h"

namespace twofold {

enum class PageType { None = -1, Compose, Equip, Skill, Bag, Task };

// The component on the root of each of the board's sliding pages. A page stays active while it is out of sight.
class IPage {
public:
    // The page begins to slide in.
    virtual void Refresh() = 0;
    // A profession toggle was tapped while this page is shown.
    virtual void OnProfessionChosen(ProfessionType /*type*/) {}

protected:
    ~IPage() = default;
};

}  // namespace twofold
