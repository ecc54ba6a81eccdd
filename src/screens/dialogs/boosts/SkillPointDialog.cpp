/*
 * Trades diamonds or a video for a fixed portion of skill points. Both buttons pass through
 * HasRoomOrTip and end in Grant, while OnUpdate polls the balance, so the text and slider follow a
 * change from any source.
 */
#include "screens/dialogs/boosts/SkillPointDialog.h"

#include <utility>

#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {
namespace {

// Asks only that the balance is below the cap, not that a whole portion fits: one point below it
// passes, and AddSkillPoint is still given all 10.
bool HasRoomOrTip() {
    if (Client::Ins()->Player->SkillPoints() < PlayerModule::kMaxSkillPoints) return true;
    CommonTip::Show(LocalizedUtil::T("ALREADY_MAX_SKILLPOINTS"));
    return false;
}

void Grant() {
    Client::Ins()->Player->AddSkillPoint(SkillPointDialog::GetSkillPoint, true);
    AudioManager::PlaySfx("Audio/reward");
}

}  // namespace

void SkillPointDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/SkillPointDialog"});
}

void SkillPointDialog::Bind(Binder& bind) {
    bind.Field("txtCost", txtCost);
    bind.Field("txtReward", txtReward);
    bind.Field("txtPoints", txtPoints);
    bind.Field("sliPoints", sliPoints);
    bind.Action("CostBtn", &SkillPointDialog::CostBtn);
    bind.Action("AdsBtn", &SkillPointDialog::AdsBtn);
    bind.Action("Close", &SkillPointDialog::Close);
}

void SkillPointDialog::OnUIShow() {
    txtCost->SetText(ToText(COST));
    txtReward->SetText(Format("+{0}", GetSkillPoint));
    ShowPoints();
}

void SkillPointDialog::OnUpdate() {
    ShowPoints();
}

void SkillPointDialog::ShowPoints() {
    const int points = Client::Ins()->Player->SkillPoints();
    // Stores the new count and compares the old one in a single step, so the widgets are touched
    // only on a change and not at every update.
    if (std::exchange(shownPoints_, points) == points) return;
    txtPoints->SetText(Format("{0}/{1}", points, PlayerModule::kMaxSkillPoints));
    sliPoints->SetValue(static_cast<float>(points) / PlayerModule::kMaxSkillPoints);
}

void SkillPointDialog::CostBtn() {
    // The order matters: the room check comes first, so a player at the cap gets the tip and loses
    // no diamonds.
    if (HasRoomOrTip() && Client::Ins()->Player->UseDiamond(COST)) Grant();
}

void SkillPointDialog::AdsBtn() {
    if (HasRoomOrTip()) video_.Play(Grant);
}

TWOFOLD_COMPONENT(SkillPointDialog);

}  // namespace twofold
