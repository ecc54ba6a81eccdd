/*
 * Shows the dungeon's chapters, the current boss title and the tries left, and starts a fight.
 * Refresh derives the title, the tip and the visible button from the PVE module, and runs on
 * opening, on a new day and after a rewarded video. BtnFight leads into the dungeon or to the
 * double-speed offer, while BtnAd adds a try.
 */
#include "screens/dialogs/pve/PVEDialog.h"

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/guide/GuideModule.h"
#include "client/player/PlayerModule.h"
#include "client/pve/PVEModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/util/Atlas.h"
#include "screens/dialogs/boosts/DoubleSpeedDialog.h"
#include "screens/dialogs/pve/PVEItem.h"
#include "screens/dialogs/pve/RuleDialog.h"

namespace twofold {

void PVEDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBGBlock, "UI/PVEDialog"});
    GameModule::Challenge.Trigger();
}

void PVEDialog::Bind(Binder& bind) {
    bind.Field("ListPveItems", ListPveItems);
    bind.Field("goFightBtn", goFightBtn);
    bind.Field("goAdBtn", goAdBtn);
    bind.Field("txtTip", txtTip);
    bind.Field("imgTitle", imgTitle);
    bind.Action("BtnFight", &PVEDialog::BtnFight);
    bind.Action("BtnAd", &PVEDialog::BtnAd);
    bind.Action("BtnRule", &PVEDialog::BtnRule);
    bind.Action("Close", &PVEDialog::Close);
}

void PVEDialog::OnUIShow() {
    // The cards are filled once per opening; Refresh leaves them alone.
    for (const Ref<PVEItem>& card : ListPveItems) card->SetData();
    Refresh();
    PlayerModule::EventOnTomorrow.Register(this, &PVEDialog::Refresh);
}

void PVEDialog::Refresh() {
    const PVEModule& dungeon = *Client::Ins()->PVE;
    imgTitle->SetSprite(
        Client::Ins()->Player->PVEAtlas()->GetSprite(Format("PVETop{0}", dungeon.NowPveMapData->MapID)));
    txtTip->SetText(
        LocalizedUtil::T("UI_PVEDIALOG_REFRESH", dungeon.FreeChallengeNum, PVEModule::DAY_FREECHALLENGENUM));
    // The two conditions are opposites, so exactly one button shows: fight while tries are left,
    // the video at zero.
    goFightBtn->SetActive(dungeon.FreeChallengeNum > 0);
    goAdBtn->SetActive(dungeon.FreeChallengeNum <= 0);
}

void PVEDialog::BtnFight() {
    const Client* client = Client::Ins();
    // True when the remaining double-speed time covers a whole level at its time limit, so there
    // is no need to offer more.
    const bool isFastThroughout = client->Game->DoubleSpeedTime() >= PVEModule::LEVEL_TIME_LIMIT;
    Close();
    // A tutorial also skips the offer and goes straight into the fight. The dialog has been closed
    // by now on either path.
    if (isFastThroughout || client->Guide->IsGuiding()) return client->PVE->PVEStart();
    DoubleSpeedDialog::Show(true);
}

void PVEDialog::BtnAd() {
    video_.Play([this] {
        // With 0 tries left this makes 1, and the Refresh below swaps the video button for the
        // fight button. The fight is not started from here.
        ++Client::Ins()->PVE->FreeChallengeNum;
        CommonTip::Show(LocalizedUtil::T("UI_PVEDIALOG_BTNAD"));
        Refresh();
    });
}

void PVEDialog::BtnRule() {
    RuleDialog::Show();
}

TWOFOLD_COMPONENT(PVEDialog);

}  // namespace twofold
