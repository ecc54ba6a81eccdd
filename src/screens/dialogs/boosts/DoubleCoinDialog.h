#pragma once

#include "screens/dialogs/boosts/BoostDialog.h"

namespace twofold {

// Sells the boost that triples the gold of kills.
class DoubleCoinDialog : public BoostDialog {
public:
    static void Show();

    DoubleCoinDialog();

private:
    float SecondsLeft() const override;
    void AddPortion() override;
    void OnGranted() override;
};

}  // namespace twofold
