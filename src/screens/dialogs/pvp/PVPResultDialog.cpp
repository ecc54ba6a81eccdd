/*
 * Binds and fills what both result dialogs show, and tells the ladder module when they close.
 */
#include "screens/dialogs/pvp/PVPResultDialog.h"

#include "client/core/Client.h"
#include "client/pvp/PVPModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "screens/dialogs/pvp/PVPRankItem.h"

namespace twofold {

void PVPResultDialog::Bind(Binder& bind) {
    bind.Field("txtAddScore", txtAddScore);
    bind.Field("standing", standing_);
    bind.Action("OnOKClick", &PVPResultDialog::Close);
}

void PVPResultDialog::OnUIShow() {
    PVPModule& ladder = *Client::Ins()->PVP;
    // Must run before MyRankInfo is read, or the line could still show the standing from before
    // the fight.
    ladder.SetMyRankInfo();
    standing_->SetInfo(ladder.MyRankInfo);
}

void PVPResultDialog::OnUIClose() {
    Client::Ins()->PVP->OnGameExit();
}

}  // namespace twofold
