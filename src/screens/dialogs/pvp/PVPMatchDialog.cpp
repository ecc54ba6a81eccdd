/*
 * Shows the player's flag and, after a random wait in the Match routine, prepares and starts the
 * ladder fight and swaps itself for the fight board.
 */
#include "screens/dialogs/pvp/PVPMatchDialog.h"

#include "client/core/Client.h"
#include "client/pvp/PVPModule.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/ui/ModMenu.h"
#include "screens/widgets/FightBoards.h"
#include "screens/widgets/FlagSprite.h"

namespace twofold {
namespace {

constexpr int kMinSearchSeconds = 1;
constexpr int kMaxSearchSeconds = 2;

}  // namespace

void PVPMatchDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBGBlock, "UI/PVPMatchDialog"});
}

void PVPMatchDialog::Bind(Binder& bind) {
    bind.Field("imgFlag", imgFlag);
    bind.Action("OnCancelClick", &PVPMatchDialog::OnCancelClick);
}

void PVPMatchDialog::OnUIShow() {
    imgFlag->SetSprite(FlagSprite(Client::Ins()->Player->FlagIndex()));
    StartRoutine(Match());
}

Routine PVPMatchDialog::Match() {
    // Range leaves out its upper end, so the + 1 lets a wait of 2 seconds come up as well as 1.
    co_await Seconds(static_cast<float>(Random::Range(kMinSearchSeconds, kMaxSearchSeconds + 1)));
    // Nothing is prepared before the wait is over, so a cancel during it has no match to undo.
    Client::Ins()->PVP->InitMatch();
    Client::Ins()->PVP->StartFight();
    Close();
    PVPFightBoard::Show();
}

TWOFOLD_COMPONENT(PVPMatchDialog);

}  // namespace twofold
