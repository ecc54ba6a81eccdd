#pragma once

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

// Explains what warrior badges are for and where they come from.
class WarriorInfoDialog : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;
};

}  // namespace twofold
