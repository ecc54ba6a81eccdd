/*
 * Takes payment for equipment draws and shows what they gave. Each button settles its own price
 * first, in fragments, diamonds or a watched video, and then goes through Draw, which rolls,
 * grants, opens the reward dialog and refreshes the counters. The prices are written once on
 * opening; everything that a draw or a new day can change is in ReFresh.
 */
#include "screens/dialogs/lottery/LotteryDialog.h"

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/guide/GuideModule.h"
#include "client/player/PlayerModule.h"
#include "client/prize/PrizeModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/ModMenu.h"
#include "screens/board/GameBoard.h"
#include "screens/dialogs/lottery/GetItemRewardDialog.h"
#include "screens/dialogs/lottery/PrizeRuleDialog.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

PrizeModule& Prize() {
    return *Client::Ins()->Prize;
}

PlayerModule& Wallet() {
    return *Client::Ins()->Player;
}

}  // namespace

void LotteryDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBGBlock, "UI/LotteryDialog"});
}

void LotteryDialog::Bind(Binder& bind) {
    bind.Field("todayCardDiamondTime1", todayCardDiamondTime1);
    bind.Field("todayCardDiamondTime2", todayCardDiamondTime2);
    bind.Field("PotCount", PotCount);
    bind.Field("ADsPrizeLeft", ADsPrizeLeft);
    bind.Field("oncePrice", oncePrice_);
    bind.Field("tenPrice", tenPrice_);
    bind.Field("diamondPrice", diamondPrice_);
    bind.Field("icon_1", icon_1);
    bind.Field("icon_2", icon_2);
    bind.Action("OnExitBtnClick", &LotteryDialog::OnExitBtnClick);
    bind.Action("OnRuleBtnClick", &LotteryDialog::OnRuleBtnClick);
    bind.Action("onADsClick", &LotteryDialog::onADsClick);
    bind.Action("OnOncePrizeClick", &LotteryDialog::OnOncePrizeClick);
    bind.Action("OnTenPrizeClick", &LotteryDialog::OnTenPrizeClick);
    bind.Action("OnAdsPrizeTenClick", &LotteryDialog::OnAdsPrizeTenClick);
    bind.Action("OnDiamondPrizeTenClick", &LotteryDialog::OnDiamondPrizeTenClick);
}

void LotteryDialog::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
    const GuideModule& guides = *Client::Ins()->Guide;
    // The draw tutorial is only checked once the compose tutorial has ended. This comes before the
    // IsGuiding test below, so a tutorial started here already hides the video marks.
    if (guides.PrizeGuide && guides.ComposeGuide->IsEnd()) guides.PrizeGuide->CheckGuide();

    oncePrice_->SetText(std::to_string(PrizeModule::PrizeOncePot));
    tenPrice_->SetText(std::to_string(PrizeModule::PrizeTenPot));
    diamondPrice_->SetText(std::to_string(PrizeModule::PrizeTenDiamond));
    ReFresh();
    ShowVideoMarks(!guides.IsGuiding());
    // The module has been listening for longer, so it has reset the counters by the time this hears of the new day.
    PlayerModule::EventOnTomorrow.Register(this, &LotteryDialog::ReFresh);
}

void LotteryDialog::ShowVideoMarks(bool show) {
    icon_1->SetActive(show);
    icon_2->SetActive(show);
}

void LotteryDialog::ReFresh() {
    const PrizeModule& prize = Prize();
    // Clamped so that a count above the limit reads as 0: with a limit of 3 and 4 uses it shows 0,
    // not -1.
    const int offersLeft = std::max(0, PrizeModule::TodayUseCardDiamondLimit - prize.UseCardDiamondTimes());
    const int videoDrawsLeft = PrizeModule::TodayUseVideoTenLimit - prize.UseVideoTenTimes();
    todayCardDiamondTime1->SetText(std::to_string(offersLeft));
    // With no offer left there is no next amount, so the label is blanked.
    todayCardDiamondTime2->SetText(offersLeft > 0 ? "x" + std::to_string(prize.NextFreeDiamonds()) : "");
    PotCount->SetText(std::to_string(Wallet().Pot()));
    ADsPrizeLeft->SetText(T("GAMECLIENT_PRIZE_ADSPRIZETIMES", videoDrawsLeft, PrizeModule::TodayUseVideoTenLimit));
    // The board shows the fragment count too, so it is updated along with this dialog if it
    // exists.
    if (GameBoard* board = GameBoard::Ins()) board->ReFreshPotCount();
}

void LotteryDialog::Draw(LotteryType type) {
    // The inner call rolls the draw, GetReward turns the result into items, and only then does the
    // dialog show them. Payment must be settled by the caller, as nothing here checks it.
    GetItemRewardDialog::Show(Prize().GetReward(Prize().Lottery(type)));
    ReFresh();
}

// Fires the event for ten-fold draws after the draw itself. The tutorial's draw calls Draw
// directly and so does not fire it.
void LotteryDialog::DrawTenForTasks(LotteryType type) {
    Draw(type);
    GameModule::TenLucklyDraw.Trigger();
}

void LotteryDialog::OnRuleBtnClick() {
    PrizeRuleDialog::Show();
}

void LotteryDialog::OnOncePrizeClick() {
    // Paying and checking are one step: a draw follows only when UsePot reports success.
    if (Wallet().UsePot(PrizeModule::PrizeOncePot)) Draw(LotteryType::NomalOnce);
}

void LotteryDialog::OnTenPrizeClick() {
    if (Wallet().UsePot(PrizeModule::PrizeTenPot)) DrawTenForTasks(LotteryType::NomalTen);
}

void LotteryDialog::OnDiamondPrizeTenClick() {
    if (Wallet().UseDiamond(PrizeModule::PrizeTenDiamond)) DrawTenForTasks(LotteryType::AdsandDiamondTen);
}

void LotteryDialog::OnAdsPrizeTenClick() {
    if (Client::Ins()->Guide->IsGuiding()) {
        // During a tutorial the ten-fold draw comes at once, without a video and without using up
        // one of the day's video draws.
        Draw(LotteryType::AdsandDiamondTen);
    } else if (Prize().CanUseVideoTen()) {
        video_.Play([this] {
            // The limit is checked before the video so that nobody watches one in vain, and the
            // use is booked only after it, when the draw is granted. If the booking fails by then,
            // there is no draw.
            if (Prize().UseVideoTen()) DrawTenForTasks(LotteryType::AdsandDiamondTen);
        });
    } else {
        CommonTip::Show(T("GAMECLIENT_PRIZE_ADSPRIZETIMES_RUNOUT"));
    }
    // This may run before the video has ended; the draw refreshes the labels again by itself.
    ReFresh();
}

void LotteryDialog::onADsClick() {
    // The dialog may be closed before the answer arrives, so it is held by a Ref and refreshed
    // only if still there. The event depends on the payment alone and fires even without the
    // dialog.
    Prize().GetDiamondbyADS([self = Ref(this)](bool paid) {
        if (self) self->ReFresh();
        if (paid) GameModule::GetFreeDiamod.Trigger();
    });
}

TWOFOLD_COMPONENT(LotteryDialog);

}  // namespace twofold
