/*
 * Offers gold at two rates: diamonds buy the basic reward, and a video gives kVideoFactor times as
 * much. Both buttons end in Grant, which pays out, closes the dialog and triggers GetADCoins.
 * During the tutorial the video is skipped but its higher rate still applies.
 */
#include "screens/dialogs/boosts/AddCoinDialog.h"

#include "client/core/Client.h"
#include "client/guide/GuideModule.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/util/SUtility.h"
#include "screens/widgets/RewardFlight.h"
#include "services/analytics/StatEvent.h"

namespace twofold {
namespace {

constexpr double kVideoFactor = 2;

}  // namespace

void AddCoinDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/AddCoinDialog"});
}

void AddCoinDialog::Bind(Binder& bind) {
    bind.Field("txtCost", txtCost);
    bind.Field("txtReward", txtReward);
    bind.Field("icon", icon);
    bind.Action("BtnNormal", &AddCoinDialog::BtnNormal);
    bind.Action("BtnAds", &AddCoinDialog::BtnAds);
    bind.Action("Close", &AddCoinDialog::Close);
}

void AddCoinDialog::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
    txtCost->SetText(ToText(COST));
    txtReward->SetText(SUtility::Kit_FormatBigNum(Client::Ins()->Player->GetAddCoinReward()));
    // No video plays during the tutorial, so its mark is hidden.
    icon->SetActive(!Client::Ins()->Guide->IsGuiding());
}

void AddCoinDialog::BtnNormal() {
    // Grants nothing unless UseDiamond reports success.
    if (Client::Ins()->Player->UseDiamond(COST)) Grant(1);
}

void AddCoinDialog::BtnAds() {
    if (Client::Ins()->Guide->IsGuiding()) return Grant(kVideoFactor);
    video_.PlayReported(StatEvent::获取金币, "获取金币", [this] { Grant(kVideoFactor); });
}

void AddCoinDialog::Grant(double factor) {
    PlayerModule& player = *Client::Ins()->Player;
    // The reward is asked for again here, not taken from the text shown. If it is 500, diamonds
    // give 500 and a video gives 1000.
    player.AddCoin(player.GetAddCoinReward() * factor, true);
    FlyReward(CurrencyType::Coin);
    Close();
    PlayerModule::GetADCoins.Trigger();
}

TWOFOLD_COMPONENT(AddCoinDialog);

}  // namespace twofold
