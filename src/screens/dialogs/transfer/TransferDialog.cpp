/*
 * Runs the transfer dialog, its career tabs and its rules sheet. Show passes the hero to the
 * overlay, and OnUIShowArgs hands it to the two experience buttons, draws both path panels and
 * then starts the tabs through TransferPage::Init. A tab's selection goes through
 * ChangeProfessionType, which sets the tabs' states and locks and asks the dialog to redraw. The
 * dialog and the page each hold a Hero of their own, and the drawing uses the dialog's.
 */
#include "screens/dialogs/transfer/TransferDialog.h"

#include "battle/fighters/Hero.h"
#include "client/core/Client.h"
#include "client/game/GameEnums.h"
#include "client/game/HeroInfo.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/UIArgs.h"
#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/transfer/AddExeprience.h"
#include "screens/dialogs/transfer/ChangeCareer.h"
#include "screens/dialogs/transfer/MainTransferShow.h"

namespace twofold {

// The checks run from left to right, so a null hero or one without Info is simply not ready. Level
// 9 fails and level 10 passes.
bool TransferDialog::IsReady(const twofold::Hero* hero) {
    return hero && hero->Info && hero->Info->Data->Lv >= kHeroLevel;
}

void TransferDialog::Show(twofold::Hero* hero) {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/TransferDialog"}, UIArgs::For<TransferDialog>(Ref(hero)));
}

void TransferDialog::Bind(Binder& bind) {
    bind.Field("Tip", Tip);
    bind.Field("warriorBadges", warriorBadges);
    bind.Field("MainAddExperience", MainAddExperience);
    bind.Field("ViceAddExperience", ViceAddExperience);
    bind.Field("MainTransferShow", MainTransferShow);
    bind.Field("ViceTransferShow", ViceTransferShow);
    bind.Action("RuleBtn", &TransferDialog::RuleBtn);
    bind.Action("SetTipState", &TransferDialog::SetTipState);
    bind.Action("Close", &TransferDialog::Close);
}

void TransferDialog::OnUIShowArgs(const Ref<twofold::Hero>& hero) {
    // Hero has to be set before RefreshPanel is called, which draws nothing while it is null.
    Hero = hero;
    for (AddExeprience* button : {MainAddExperience, ViceAddExperience}) button->Hero = hero;
    RefreshPanel(Hero);
    TransferPage::Ins()->Init();
    PlayerModule& player = *Client::Ins()->Player;
    // The flag is read before it is cleared, so the hint shows on the first opening and stays
    // hidden on later ones.
    Tip->SetActive(player.IsFirstOpenTransferDialog());
    player.SetIsFirstOpenTransferDialog(false);
}

// `hero` only decides whether to draw; the contents come from the member Hero. To show another
// hero, set the member first, as a different argument alone changes nothing on screen.
void TransferDialog::RefreshPanel(const twofold::Hero* hero) {
    if (!hero || !Hero) return;
    warriorBadges->SetText(Format(" x{0}", Client::Ins()->Player->WarriorBadges()));
    for (twofold::MainTransferShow* panel : {MainTransferShow, ViceTransferShow}) panel->Refresh(Hero->Info);
}

void TransferDialog::SetHeroTransferInfo(int index, int transferIndex) {
    for (twofold::MainTransferShow* panel : {MainTransferShow, ViceTransferShow}) {
        panel->SetHeroTransferInfo(index, transferIndex);
    }
}

void TransferDialog::RuleBtn() {
    TransferRunleDialog::Show();
}

void TransferPage::Bind(Binder& bind) {
    bind.Required("ChangeCareers", ChangeCareers);
}

void TransferPage::Init() {
    for (ChangeCareer* tab : ChangeCareers) tab->Init(false);
}

// The tab of a hero that cannot transfer yet stays locked, and so does one without a hero; the selected one never is.
void TransferPage::ChangeProfessionType(twofold::ProfessionType type) {
    ProfessionType = type;
    for (ChangeCareer* tab : ChangeCareers) {
        const bool isSelected = tab->ProfessionType == type;
        tab->SetState(isSelected);
        tab->SetLock(!isSelected && !TransferDialog::IsReady(tab->Hero));
    }
    // While the page's Hero is null, the dialog returns early and keeps what it drew last.
    RefreshPanel(Hero);
}

void TransferPage::RefreshPanel(const twofold::Hero* hero) {
    // The page reaches the dialog through its singleton and does nothing when there is none.
    if (TransferDialog* dialog = TransferDialog::Ins()) dialog->RefreshPanel(hero);
}

void TransferRunleDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/TransferRunleDialog"});
}

void TransferRunleDialog::Bind(Binder& bind) {
    bind.Action("Close", &TransferRunleDialog::Close);
}

TWOFOLD_COMPONENT(TransferDialog);
TWOFOLD_COMPONENT(TransferPage);
TWOFOLD_COMPONENT(ViceTransferShow);
TWOFOLD_COMPONENT(TransferRunleDialog);

}  // namespace twofold
