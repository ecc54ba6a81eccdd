/*
 * Adds the diamond reward, and a video that pays it again, to the shared result dialog.
 */
#include "screens/dialogs/pvp/PVPWinDialog.h"

#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "client/pvp/PVPModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {

void PVPWinDialog::Show(int addScore) {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/PVPWinDialog"}, UIArgs::For<PVPWinDialog>(addScore));
}

void PVPWinDialog::Bind(Binder& bind) {
    // The base binds txtAddScore, the standing and the OK button; without this call OnUIShowArgs
    // would write to an unbound text.
    PVPResultDialog::Bind(bind);
    bind.Field("txtAddDimond", txtAddDimond);
    bind.Action("OnDoubleClick", &PVPWinDialog::OnDoubleClick);
}

void PVPWinDialog::OnUIShowArgs(int addScore) {
    txtAddScore->SetText(Format("+{0}", addScore));
    txtAddDimond->SetText(Format("+{0}", Client::Ins()->PVP->DiamondReward));
    AudioManager::PlaySfx("Audio/win");
}

void PVPWinDialog::OnDoubleClick() {
    video_.Play([this] {
        // Adds the amount shown once more: for "+20" the video brings another 20. The dialog
        // closes in the same callback, which ends the offer.
        Client::Ins()->Player->AddDiamond(Client::Ins()->PVP->DiamondReward, true);
        AudioManager::PlaySfx("Audio/reward");
        Close();
    });
}

TWOFOLD_COMPONENT(PVPWinDialog);

}  // namespace twofold
