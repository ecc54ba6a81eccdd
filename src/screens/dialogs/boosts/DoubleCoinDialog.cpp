/*
 * Supplies BoostDialog with one boost: the constructor passes two GameModule time constants, an
 * analytics event and a label, and the overrides read and extend the time that GameModule keeps,
 * so the dialog stores none itself. OnGranted also fires GetThreeTimeCoin.
 */
#include "screens/dialogs/boosts/DoubleCoinDialog.h"

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "engine/scene/Binder.h"
#include "foundation/ui/ModMenu.h"
#include "services/analytics/StatEvent.h"

namespace twofold {

void DoubleCoinDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/DoubleCoinDialog"});
}

DoubleCoinDialog::DoubleCoinDialog()
    : BoostDialog({GameModule::DOUBLECOIN_TIME, GameModule::DOUBLECOIN_TIME_MAX, &StatEvent::三个双倍, "三倍金币"}) {}

float DoubleCoinDialog::SecondsLeft() const {
    return Client::Ins()->Game->DoubleCoinTime();
}

void DoubleCoinDialog::AddPortion() {
    Client::Ins()->Game->AddCoinTime(1);
}

void DoubleCoinDialog::OnGranted() {
    GameModule::GetThreeTimeCoin.Trigger();
}

TWOFOLD_COMPONENT(DoubleCoinDialog);

}  // namespace twofold
