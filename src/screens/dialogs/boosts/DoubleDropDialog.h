#pragma once

#include "screens/dialogs/boosts/BoostDialog.h"

namespace twofold {

// Sells the boost that makes bosses drop better equipment.
class DoubleDropDialog : public BoostDialog {
public:
    static void Show();

    DoubleDropDialog();

private:
    float SecondsLeft() const override;
    void AddPortion() override;
};

}  // namespace twofold
