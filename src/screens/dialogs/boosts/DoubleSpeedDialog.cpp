/*
 * Runs the speed boost on top of BoostDialog, in two modes chosen by one flag. Show packs the flag
 * into UIArgs, OnUIShowArgs stores it and swaps the slider for a tip, and OnUIClose and OnGranted
 * read it later.
 */
#include "screens/dialogs/boosts/DoubleSpeedDialog.h"

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/guide/GuideModule.h"
#include "client/pve/PVEModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/ModMenu.h"
#include "services/analytics/StatEvent.h"

namespace twofold {

void DoubleSpeedDialog::Show(bool _isPVEUse) {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/DoubleSpeedDialog"}, UIArgs::For<DoubleSpeedDialog>(_isPVEUse));
}

DoubleSpeedDialog::DoubleSpeedDialog()
    : BoostDialog({GameModule::DOUBLESPEED_TIME, GameModule::DOUBLESPEED_TIME_MAX, &StatEvent::三个双倍, "战斗加速"}) {}

void DoubleSpeedDialog::Bind(Binder& bind) {
    // The inherited sliTime is used below, so the base binding has to run as well.
    BoostDialog::Bind(bind);
    bind.Field("txtPVETip", txtPVETip);
}

void DoubleSpeedDialog::OnUIShowArgs(bool _isPVEUse) {
    isPVEUse = _isPVEUse;
    sliTime->GetNode()->SetActive(!isPVEUse);
    txtPVETip->GetNode()->SetActive(isPVEUse);
}

// A tutorial that clears the screen must find the campaign behind it.
void DoubleSpeedDialog::OnUIClose() {
    if (isPVEUse && !Client::Ins()->Guide->IsGuiding()) Client::Ins()->PVE->PVEStart();
}

float DoubleSpeedDialog::SecondsLeft() const {
    return Client::Ins()->Game->DoubleSpeedTime();
}

void DoubleSpeedDialog::AddPortion() {
    Client::Ins()->Game->AddSpeedTime(1);
}

void DoubleSpeedDialog::OnGranted() {
    // Before a dungeon, closing is what starts the fight, through OnUIClose. Without the flag the
    // dialog stays open after a grant.
    if (isPVEUse) Close();
    CommonTip::Show(LocalizedUtil::T("DOUBLESPEEDDIALOG_BTNADS"));
}

TWOFOLD_COMPONENT(DoubleSpeedDialog);

}  // namespace twofold
