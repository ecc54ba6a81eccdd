/*
 * Deals the won cards, shuffles them and follows the picks. OnUIShow fills the cards from the
 * module's reward list and starts Shuffle, which lets the faces be seen, turns them down and moves
 * the cards to random slots behind a mask. Picks then arrive through the cards, which call
 * ShowPicksLeft. isGetAllRewards records that the video has paid the rest, and TakeAll then sends
 * the heroes on itself, so BtnBaseReward does it only while the flag is unset.
 */
#include "screens/dialogs/pve/PVEWinDialog.h"

#include <numeric>

#include "battle/GameManager.h"
#include "client/core/Client.h"
#include "client/guide/GuideModule.h"
#include "client/pve/PVEModule.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/ModMenu.h"
#include "screens/dialogs/pve/PVERewardItem.h"

namespace twofold {
namespace {

constexpr float kLookSeconds = 1.6f;
constexpr float kGatherSeconds = 0.4f;
constexpr float kDealSeconds = 0.2f;

// Returns 0 to count - 1 in random order. Each round swaps a random entry of the first `left` into
// place left - 1, which is then final; for a count of 3, `left` runs 3, 2. Random::Range must
// leave out its upper bound, or the first round could reach past the end.
std::vector<int> ShuffledIndices(size_t count) {
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    for (int left = static_cast<int>(count); left > 1; --left) {
        std::swap(indices[Random::Range(0, left)], indices[left - 1]);
    }
    return indices;
}

}  // namespace

void PVEWinDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBGBlock, "UI/PVEWinDialog"});
}

void PVEWinDialog::Bind(Binder& bind) {
    bind.Field("goMask", goMask);
    bind.Field("goBottomBtn", goBottomBtn);
    bind.Field("txtPicks", txtPicks);
    bind.Field("icon", icon);
    bind.Field("trsItemsPos", trsItemsPos);
    bind.Field("ListPVERewardItems", ListPVERewardItems);
    bind.Action("BtnBaseReward", &PVEWinDialog::BtnBaseReward);
    bind.Action("BtnAllReward", &PVEWinDialog::BtnAllReward);
}

void PVEWinDialog::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
    for (size_t i = 0; i < ListPVERewardItems.size(); ++i) {
        // The loop is bounded by the cards, so the list needs a reward for each of them.
        ListPVERewardItems[i]->SetData(Client::Ins()->PVE->ListPveRewards.at(i));
    }
    ShowPicksLeft();
    icon->SetActive(!Client::Ins()->Guide->IsGuiding());
    AudioManager::PlaySfx("Audio/win");
    StartRoutine(Shuffle());
}

void PVEWinDialog::ShowPicksLeft() {
    const int picksLeft = PVEModule::CAN_GET_REWARD_TIMES - Client::Ins()->PVE->alreadyGetRewardTimes;
    // TakeAll can push the count past the limit and make picksLeft negative, which a test for
    // exactly 0 would miss.
    goBottomBtn->SetActive(picksLeft <= 0);
    txtPicks->GetNode()->SetActive(picksLeft > 0);
    txtPicks->SetText(LocalizedUtil::T("PVEWINDIALOG_PICKS", picksLeft));
}

Routine PVEWinDialog::Shuffle() {
    goMask->SetActive(true);
    // Read by card number below, so there must be at least as many positions as cards.
    const std::vector<int> slots = ShuffledIndices(trsItemsPos.size());
    co_await Seconds(kLookSeconds);
    for (const Ref<PVERewardItem>& card : ListPVERewardItems) card->FlipItem();
    // The waits follow the tweens: 0.8 s for the turn, then 0.4 + 0.2 s for the moves. If a tween
    // grows without its wait, the mask lifts while cards are still moving.
    co_await Seconds(PVERewardItem::kFlipSeconds);
    for (size_t i = 0; i < ListPVERewardItems.size(); ++i) {
        Node* card = ListPVERewardItems[i]->GetNode();
        Tween::Sequence(card)
            .Append(Tween::Move(card, {}, kGatherSeconds))
            .Append(Tween::Move(card, trsItemsPos[slots[i]]->Position(), kDealSeconds));
    }
    co_await Seconds(kGatherSeconds + kDealSeconds);
    goMask->SetActive(false);
}

void PVEWinDialog::BtnBaseReward() {
    Close();
    if (!isGetAllRewards) GameManager::Ins()->SetHeroToMapEndPos();
}

void PVEWinDialog::BtnAllReward() {
    // Once all is paid, a click in the 4 s before CloseLater acts only repeats the tip and closes
    // at once.
    if (!isGetAllRewards) return video_.PlayUnlessGuiding([this] { TakeAll(); });
    CommonTip::Show(LocalizedUtil::T("UI_PVEWINDIALOG_BTNALLREWARD"));
    Close();
}

void PVEWinDialog::TakeAll() {
    // Cards picked by hand earlier refuse a second payment, so this pays just the others.
    for (const Ref<PVERewardItem>& card : ListPVERewardItems) card->GetReward(true);
    isGetAllRewards = true;
    icon->SetActive(false);
    CommonTip::Show(LocalizedUtil::T("UI_PVEWINDIALOG_BTNALLREWARD"));
    StartRoutine(CloseLater());
    GameManager::Ins()->SetHeroToMapEndPos();
}

Routine PVEWinDialog::CloseLater() {
    co_await Seconds(SHUFFLING_TIME);
    Close();
}

TWOFOLD_COMPONENT(PVEWinDialog);

}  // namespace twofold
