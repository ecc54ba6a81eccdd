#include "screens/dialogs/boosts/BoostDialog.h"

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
#include "foundation/util/DateTime.h"
#include "foundation/util/SUtility.h"

namespace twofold {
namespace {

// A boost starts to run down the moment it is bought, so one this close to its cap counts as full.
constexpr float kFullWithinSeconds = 10;

}  // namespace

void BoostDialog::Bind(Binder& bind) {
    bind.Field("txtTime", txtTime);
    bind.Field("txtDiamondCost", txtDiamondCost);
    bind.Field("txtPortion", txtPortion);
    bind.Field("goIdle", goIdle);
    bind.Field("sliTime", sliTime);
    bind.Action("BtnCost", &BoostDialog::BtnCost);
    bind.Action("BtnAds", &BoostDialog::BtnAds);
    bind.Action("BtnClose", &BoostDialog::Close);
}

void BoostDialog::OnUIShow() {
    txtDiamondCost->SetText(Format("x{0}", COST));
    txtPortion->SetText(LocalizedUtil::T("BOOSTDIALOG_PORTION", terms_.portionSeconds / kSecondsPerMinute,
                                         terms_.capSeconds / kSecondsPerMinute));
    ShowTimeLeft();
}

void BoostDialog::OnUpdate() {
    ShowTimeLeft();
}

void BoostDialog::ShowTimeLeft() {
    const float seconds = SecondsLeft();
    sliTime->SetValue(seconds / terms_.capSeconds);
    const int second = seconds > 0 ? static_cast<int>(seconds) : -1;
    goIdle->SetActive(seconds <= 0);
    if (std::exchange(shownSecond_, second) != second) txtTime->SetText(SUtility::Kit_NumToTime(seconds));
}

bool BoostDialog::IsFullOrTip() const {
    if (SecondsLeft() <= terms_.capSeconds - kFullWithinSeconds) return false;
    CommonTip::Show(LocalizedUtil::T("BOOSTDIALOG_FULL"));
    return true;
}

void BoostDialog::BtnCost() {
    if (IsFullOrTip()) return;
    if (Client::Ins()->Player->UseDiamond(COST)) Grant();
}

// Refused before the video, as a purchase is before the payment: a video watched at the cap would buy nothing.
void BoostDialog::BtnAds() {
    if (IsFullOrTip()) return;
    video_.PlayReported(*terms_.statEvent, terms_.statLabel, [this] { Grant(); });
}

// The boost may have reached its cap while the video played; only time that was added counts for the tasks.
void BoostDialog::Grant() {
    const float before = SecondsLeft();
    AddPortion();
    if (SecondsLeft() <= before) return;
    AudioManager::PlaySfx("Audio/reward");
    OnGranted();
}

}  // namespace twofold
