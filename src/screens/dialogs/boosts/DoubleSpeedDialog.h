#pragma once

#include "screens/dialogs/boosts/BoostDialog.h"

namespace twofold {

class Text;

// Sells double battle speed. Offered before a dungeon fight, it starts that fight when it closes, bought or not.
class DoubleSpeedDialog : public BoostDialog {
public:
    static void Show(bool _isPVEUse);

    DoubleSpeedDialog();

    void Bind(Binder& bind) override;
    void OnUIShowArgs(bool _isPVEUse);
    void OnUIClose() override;

private:
    float SecondsLeft() const override;
    void AddPortion() override;
    void OnGranted() override;

    Ref<Text> txtPVETip;
    bool isPVEUse = false;
};

}  // namespace twofold
