/*
 * Offers the gold of an absence and settles it once. Show decides whether there is an offer and
 * has PlayerModule keep it, OnUIShow prints it, and both buttons pay first and then meet in
 * Finish, which restarts the absence and ends the offer.
 */
#include "screens/dialogs/boosts/OffLineRewardDialog.h"

#include "client/core/Client.h"
#include "client/guide/GuideModule.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/util/DateTime.h"
#include "foundation/util/SUtility.h"
#include "screens/widgets/RewardFlight.h"

namespace twofold {
namespace {

PlayerModule& Player() {
    return *Client::Ins()->Player;
}

}  // namespace

void OffLineRewardDialog::Show() {
    const auto secondsAway = Player().GetOfflineTime();
    // A reward of 0 is still offered after a long enough absence, except while the guide is
    // running: then only a positive reward opens the dialog.
    const bool offers = secondsAway >= PlayerModule::OFFLINE_INTERNAL_TIME &&
                        (Player().GetOfflineReward(secondsAway) > 0 || !Client::Ins()->Guide->IsGuiding());
    if (!offers) return Player().DropOfflineOffer();
    Player().KeepOfflineOffer(secondsAway);
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/OffLineRewardDialog"});
}

void OffLineRewardDialog::Bind(Binder& bind) {
    bind.Field("txtTime", txtTime);
    bind.Field("txtReward", txtReward);
    bind.Action("BtnNormal", &OffLineRewardDialog::BtnNormal);
    bind.Action("BtnAds", &OffLineRewardDialog::BtnAds);
}

// Turned down, through the close control, the background or the back key.
void OffLineRewardDialog::OnUIClose() {
    Player().DropOfflineOffer();
}

void OffLineRewardDialog::OnUIShow() {
    // Dividing as double keeps the part hours: 5400 seconds read as 1.5h.
    txtTime->SetText(Format("{0:0.0}h", static_cast<double>(Player().GetOfflineTime()) / kSecondsPerHour));
    txtReward->SetText(SUtility::Kit_FormatBigNum(Player().RewardCoin));
}

void OffLineRewardDialog::BtnNormal() {
    // Paid before Finish, which drops the offer that the amount belongs to.
    Player().AddCoin(Player().RewardCoin, true);
    Finish();
}

void OffLineRewardDialog::BtnAds() {
    // Payment waits in the callback, so pressing the button alone neither pays nor ends the offer.
    video_.Play([this] {
        Player().AdsGetOfflineReward();
        Finish();
    });
}

// In the frame that pays, so that a game killed after it offers nothing again, and one killed before it offers it all.
void OffLineRewardDialog::Finish() {
    FlyReward(CurrencyType::Coin);
    Player().SetOfflineTime(SUtility::Stamp_NowDateTime());
    Player().DropOfflineOffer();
    Close();
}

TWOFOLD_COMPONENT(OffLineRewardDialog);

}  // namespace twofold
