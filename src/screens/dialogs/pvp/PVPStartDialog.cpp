/*
 * Shows the ladder, keeps its buttons and texts in step with the PVP module, and leads on to the
 * match dialog. OnUIShow fills the list and the player's own line once; RefreshData redraws what
 * can change while the dialog is up, namely the tries and the buff. It runs again after a video
 * and when EventOnTomorrow fires, and reads everything from the module, so the dialog keeps no
 * copy of that state.
 */
#include "screens/dialogs/pvp/PVPStartDialog.h"

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/pvp/PVPModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/ModMenu.h"
#include "screens/dialogs/pvp/PVPMatchDialog.h"
#include "screens/dialogs/pvp/PVPRankItem.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

PVPModule& Ladder() {
    return *Client::Ins()->PVP;
}

}  // namespace

void PVPStartDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/PVPStartDialog"});
    GameModule::Arena.Trigger();
}

void PVPStartDialog::Bind(Binder& bind) {
    bind.Field("Scroller", Scroller);
    bind.Field("MyRankItem", MyRankItem);
    bind.Field("goWatchAD", goWatchAD);
    bind.Field("goStartMatch", goStartMatch);
    bind.Field("txtLeftTimes", txtLeftTimes);
    bind.Field("txtBuff", txtBuff);
    bind.Action("OnStartMatchClick", &PVPStartDialog::OnStartMatchClick);
    bind.Action("OnGetPVPTimes", &PVPStartDialog::OnGetPVPTimes);
    bind.Action("OnRandomBuffClick", &PVPStartDialog::OnRandomBuffClick);
    bind.Action("Close", &PVPStartDialog::Close);
}

void PVPStartDialog::OnUIShow() {
    Ladder().SetMyRankInfo();
    MyRankItem->SetInfo(Ladder().MyRankInfo);
    Scroller->SetDatas(Ladder().PvpRankInfos);
    // Cleared before RefreshData, so each opening starts with the invitation to pray instead of an
    // earlier buff.
    Ladder().ClearPVPBuff();
    RefreshData();
    PlayerModule::EventOnTomorrow.Register(this, &PVPStartDialog::RefreshData);
}

void PVPStartDialog::RefreshData() {
    const PVPModule& ladder = Ladder();
    goStartMatch->SetActive(ladder.CanEnterPVP());
    goWatchAD->SetActive(!ladder.CanEnterPVP());
    txtLeftTimes->SetText(T("UI_PVPSTARTDIALOG", ladder.LeftTimes(), PVPModule::TodayCanEnterPVPTimes));
    txtBuff->SetText(ladder.NowBuff ? T("UI_PVPSTARTDIALOG_1", ladder.NowBuff->Desc)
                                    : T("PRAY_AND_GET_A_POWERFUL_BUFF_OF_PROTECTION", "\n"));
}

void PVPStartDialog::OnStartMatchClick() {
    // The button is only as fresh as the last RefreshData, so the right to enter is tested again
    // at the click.
    if (!Ladder().CanEnterPVP()) return CommonTip::Show(T("UI_PVPSTARTDIALOG_2"));
    Close();
    PVPMatchDialog::Show();
}

void PVPStartDialog::OnGetPVPTimes() {
    // The callback may come after the dialog is gone, so it holds a Ref and tests it before use.
    // The result can be ignored, because RefreshData reads the tries from the module either way.
    Ladder().AddPVPTime([self = Ref(this)](bool /*watched*/) {
        if (self) self->RefreshData();
    });
}

void PVPStartDialog::OnRandomBuffClick() {
    video_.Play([this] {
        // Goes before RefreshData, which takes the text from NowBuff.
        Ladder().GetRandomBuff();
        AudioManager::PlaySfx("Audio/reward");
        RefreshData();
    });
}

TWOFOLD_COMPONENT(PVPStartDialog);

}  // namespace twofold
