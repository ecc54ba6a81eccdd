#include "screens/dialogs/results/GameLoseDialog.h"

#include "battle/GameManager.h"
#include "battle/modes/GameInfoBase.h"
#include "engine/scene/Binder.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {

void GameLoseDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBGBlock, "UI/GameLoseDialog"});
}

void GameLoseDialog::Bind(Binder& bind) {
    bind.Field("goRelive", goRelive);
    bind.Action("OnOKClick", &GameLoseDialog::OnOKClick);
    bind.Action("OnReliveClick", &GameLoseDialog::OnReliveClick);
}

void GameLoseDialog::OnUIShow() {
    goRelive->SetActive(!GameManager::GameInfo->IsUseRelive);
    AudioManager::PlaySfx("Audio/lose");
}

// Here rather than in the buttons, so that the campaign also goes on when a tutorial clears the screen.
void GameLoseDialog::OnUIClose() {
    GameManager* battle = GameManager::Ins();
    if (!battle) return;
    if (revived_) return battle->FightBossLoseRelive();
    battle->FightBossLoseEnd();
}

void GameLoseDialog::OnReliveClick() {
    video_.Play([this] {
        revived_ = true;
        Close();
    });
}

TWOFOLD_COMPONENT(GameLoseDialog);

}  // namespace twofold
