#pragma once

#include "screens/dialogs/kit/RewardVideo.h"
#include "screens/dialogs/pvp/PVPResultDialog.h"

namespace twofold {

class Text;

// A won ladder fight. Its diamonds are already paid; a video pays them once more.
class PVPWinDialog : public PVPResultDialog {
public:
    static void Show(int addScore);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(int addScore);

private:
    void OnDoubleClick();

    Ref<Text> txtAddDimond;
    RewardVideo video_{*this};
};

}  // namespace twofold
