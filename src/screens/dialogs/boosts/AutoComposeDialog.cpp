/*
 * Fills in BoostDialog for automatic merging: the constructor supplies portion, cap and video
 * labels, and the overrides read and extend the time in ComposeModule. The base class does the
 * selling and the display.
 */
#include "screens/dialogs/boosts/AutoComposeDialog.h"

#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/guide/GuideModule.h"
#include "engine/scene/Binder.h"
#include "foundation/ui/ModMenu.h"
#include "services/analytics/StatEvent.h"

namespace twofold {

void AutoComposeDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/AutoComposeDialog"});
}

AutoComposeDialog::AutoComposeDialog()
    : BoostDialog({ComposeModule::COMPOSE_TIME, ComposeModule::COMPOSE_TIME_MAX, &StatEvent::自动合成, "自动合成"}) {}

void AutoComposeDialog::Bind(Binder& bind) {
    // The base binds the video button to its virtual BtnAds, so taps reach the override here
    // without a second binding.
    BoostDialog::Bind(bind);
    bind.Field("Icon", Icon);
}

void AutoComposeDialog::OnUIShow() {
    BoostDialog::OnUIShow();
    Icon->SetActive(!Client::Ins()->Guide->IsGuiding());
}

// The tutorial's portion is a gift, and counts for no task.
void AutoComposeDialog::BtnAds() {
    if (Client::Ins()->Guide->IsGuiding()) return AddPortion();
    BoostDialog::BtnAds();
}

float AutoComposeDialog::SecondsLeft() const {
    // BoostDialog compares this value before and after AddPortion, so added time must show at once
    // or OnGranted is not called.
    return Client::Ins()->Compose->AutoComposeTime();
}

void AutoComposeDialog::AddPortion() {
    Client::Ins()->Compose->AddComposeTime(1);
}

void AutoComposeDialog::OnGranted() {
    GameModule::Automatic.Trigger();
}

TWOFOLD_COMPONENT(AutoComposeDialog);

}  // namespace twofold
