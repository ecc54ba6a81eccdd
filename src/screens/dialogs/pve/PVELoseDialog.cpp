/*
 * Shows the boss's remaining health and the free tries after a lost dungeon fight, and turns the
 * player's answer into the next step of the battle. OK closes the dialog and ends the map through
 * the current game mode. OnReliveClick fights again at once while tries remain and otherwise plays
 * a video first; both ways meet in FightAgain.
 */
#include "screens/dialogs/pve/PVELoseDialog.h"

#include "battle/GameManager.h"
#include "battle/modes/GameInfoBase.h"
#include "client/core/Client.h"
#include "client/pve/PVEModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {

void PVELoseDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBGBlock, "UI/PVELoseDialog"});
}

void PVELoseDialog::Bind(Binder& bind) {
    bind.Field("txtBossHP", txtBossHP);
    bind.Field("sliBossHP", sliBossHP);
    bind.Field("txtTries", txtTries);
    bind.Field("goFightBtn", goFightBtn);
    bind.Field("goAdBtn", goAdBtn);
    bind.Action("OnOKClick", &PVELoseDialog::OnOKClick);
    bind.Action("OnReliveClick", &PVELoseDialog::OnReliveClick);
}

void PVELoseDialog::OnUIShow() {
    const PVEModule& dungeon = *Client::Ins()->PVE;
    txtBossHP->SetText(LocalizedUtil::T("UI_PVELOSEDIALOG_ONUISHOW", dungeon.ResidualBossHP));
    sliBossHP->SetValue(dungeon.ResidualBossHP);
    txtTries->SetText(
        LocalizedUtil::T("UI_PVEDIALOG_REFRESH", dungeon.FreeChallengeNum, PVEModule::DAY_FREECHALLENGENUM));
    // The two buttons use opposite tests, so one of them is always shown and never both; at 0
    // tries it is goAdBtn.
    goAdBtn->SetActive(dungeon.FreeChallengeNum <= 0);
    goFightBtn->SetActive(dungeon.FreeChallengeNum > 0);
    AudioManager::PlaySfx("Audio/lose");
}

void PVELoseDialog::OnOKClick() {
    Close();
    GameManager::GameInfo->OnMapEnd();
}

void PVELoseDialog::OnReliveClick() {
    if (Client::Ins()->PVE->FreeChallengeNum > 0) return FightAgain();
    video_.Play([this] {
        // Raised before the fight restarts, so a relive from 0 begins with 1 try. This dialog
        // itself takes none off.
        ++Client::Ins()->PVE->FreeChallengeNum;
        FightAgain();
    });
}

void PVELoseDialog::FightAgain() {
    Close();
    GameManager::Ins()->FightBossLoseRelive();
}

TWOFOLD_COMPONENT(PVELoseDialog);

}  // namespace twofold
