/*
 * Runs one reward card: SetData fills its face with an equipment cell or with an icon and a
 * number, FlipItem turns it, and GetReward pays it. The count of picks lives in the PVE module and
 * is shared by the cards, so a payment raises it there and then has the win dialog redraw what is
 * left.
 */
#include "screens/dialogs/pve/PVERewardItem.h"

#include "client/core/Client.h"
#include "client/equip/EquipInfo.h"
#include "client/player/PlayerModule.h"
#include "client/pve/PVEModule.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/util/Atlas.h"
#include "foundation/util/SUtility.h"
#include "screens/dialogs/pve/PVEWinDialog.h"
#include "screens/pages/equip/EquipItem.h"

namespace twofold {

void PVERewardItem::Bind(Binder& bind) {
    bind.Field("card", card_);
    bind.Field("goBG", goBG);
    bind.Field("goTaken", goTaken);
    bind.Field("imgIcon", imgIcon);
    bind.Field("txtNum", txtNum);
    bind.Field("EquipItem", EquipItem);
    bind.Action("OnClick", &PVERewardItem::OnClick);
}

void PVERewardItem::SetData(std::shared_ptr<twofold::PVEReward> reward) {
    PVEReward = std::move(reward);
    const bool isEquip = PVEReward->RewardType == PVERewardType::Equip;
    imgIcon->GetNode()->SetActive(!isEquip);
    EquipItem->GetNode()->SetActive(isEquip);
    if (isEquip) {
        EquipItem->SetData(PVEReward->EquipInfo);
        txtNum->SetText(PVEReward->EquipInfo->Data->Name);
        return;
    }
    const bool isCoin = PVEReward->RewardType == PVERewardType::Coin;
    // Whatever is neither equipment nor coin is drawn as a diamond, so a further reward type needs
    // its own case here.
    imgIcon->SetSprite(Client::Ins()->Player->PVEAtlas()->GetSprite(isCoin ? "PVECoin" : "PVEDiamond"));
    txtNum->SetText(isCoin ? SUtility::Kit_FormatBigNum(PVEReward->Num) : ToText(PVEReward->Num));
}

// Seen from the front, a card that turns about its upright axis grows narrow and wide again.
void PVERewardItem::FlipItem() {
    Tween::Sequence(this)
        .Append(Tween::Scale(card_, Vec2{0, 1}, kFlipSeconds / 2).SetEase(Ease::InSine))
        .Call([this] {
            // The card has no width at this moment, so the change of sides is not seen.
            // IsAlreadyGet is read here, 0.4 s into the turn, and so after GetReward has paid,
            // although that method starts the flip first.
            goBG->SetActive(!goBG->IsActive());
            goTaken->SetActive(PVEReward->IsAlreadyGet);
        })
        .Append(Tween::Scale(card_, 1, kFlipSeconds / 2).SetEase(Ease::OutSine));
}

void PVERewardItem::GetReward(bool Ads) {
    // A reference, so the increment below changes the module's own count and the next card tests
    // the new value.
    int& taken = Client::Ins()->PVE->alreadyGetRewardTimes;
    if (PVEReward->IsAlreadyGet || (!Ads && taken >= PVEModule::CAN_GET_REWARD_TIMES)) return;
    FlipItem();
    PVEReward->GetReward();
    ++taken;
    AudioManager::PlaySfx("Audio/reward");
    // Comes after the increment, because ShowPicksLeft works from that count.
    if (PVEWinDialog* dialog = PVEWinDialog::Ins()) dialog->ShowPicksLeft();
}

TWOFOLD_COMPONENT(PVERewardItem);

}  // namespace twofold
