/*
 * Supplies BoostDialog with the drop boost: the constructor passes its constants, event and label,
 * SecondsLeft reads the time from GameModule, and AddPortion extends it there. It adds no
 * OnGranted step of its own, unlike its coin counterpart.
 */
#include "screens/dialogs/boosts/DoubleDropDialog.h"

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "engine/scene/Binder.h"
#include "foundation/ui/ModMenu.h"
#include "services/analytics/StatEvent.h"

namespace twofold {

void DoubleDropDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/DoubleDropDialog"});
}

DoubleDropDialog::DoubleDropDialog()
    : BoostDialog({GameModule::DOUBLEDROP_TIME, GameModule::DOUBLEDROP_TIME_MAX, &StatEvent::三个双倍, "幸运翻倍"}) {}

float DoubleDropDialog::SecondsLeft() const {
    return Client::Ins()->Game->DoubleDropTime();
}

void DoubleDropDialog::AddPortion() {
    Client::Ins()->Game->AddDropTime(1);
}

TWOFOLD_COMPONENT(DoubleDropDialog);

}  // namespace twofold
