/*
 * Takes a typed code, sends it with the player's and the client's details to the game service, and
 * pays out the rewards in the reply. The OK button leads to Send, whose callback passes the reply
 * through TakeReply to Grant. Paying uses only free functions and the global client, so it works
 * without the dialog. The flag isSending_ spans the time from request to reply and blocks a second
 * press meanwhile.
 */
#include "screens/dialogs/settings/RedeemCodeDialog.h"

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/InputField.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/WaitTip.h"
#include "screens/widgets/RewardFlight.h"
#include "services/game/ZGameCenter.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

// Pays [kind, amount] pairs, passing over other kinds and amounts that are no gain.
void Grant(const JArray& rewards) {
    PlayerModule& player = *Client::Ins()->Player;
    int diamonds = 0;
    double coins = 0;
    int pots = 0;
    for (const JToken& reward : rewards) {
        const JArray pair = reward.OptArray();
        if (pair.Count() < 2) continue;
        const std::string kind = pair[0].OptString();
        const double amount = pair[1].OptDouble();
        const int count = TruncateToInt(amount);
        // The truncated count decides whether there is a gain: 0.9 becomes 0 and is passed over,
        // as is a negative amount.
        if (count <= 0) continue;
        if (kind == "diamond") {
            player.AddDiamond(count, true);
            FlyReward(CurrencyType::Diamond);
            diamonds = SaturatingAdd(diamonds, count);
        } else if (kind == "coin") {
            // Coins are paid with their fraction, unlike the other kinds: 2.5 pays 2.5 coins but
            // only 2 diamonds or pots.
            player.AddCoin(amount, true);
            FlyReward(CurrencyType::Coin);
            coins += amount;
        } else if (kind == "pot") {
            player.AddPot(count, true);
            pots = SaturatingAdd(pots, count);
        }
    }
    if (diamonds > 0 && coins > 0) CommonTip::Show(T(LString::UI_REDEEMCODEDIALOG_GETREDEEMREWARD, diamonds, coins));
    if (pots > 0) CommonTip::Show(T(LString::GAMECLIENT_PLAYERMODULE_ADD_ARTIFACTFRAGMENTS, pots));
    // Diamonds and coins have their flight; this sound stands in when neither was paid.
    if (diamonds == 0 && coins == 0) AudioManager::PlaySfx("Audio/reward");
}

// Whether the reply held rewards.
bool TakeReply(const ZGameReply& reply) {
    // The network error is tested first, since such a reply has no answer worth reading.
    if (reply.NetErr) {
        CommonTip::Show(T("RedeemCodeDialog_NetworkError"));
        return false;
    }
    // Anything but an array counts as a refusal, explained in the service's own words if it sent
    // any.
    const std::optional<JArray> rewards = reply.Ret.GetArray();
    if (!rewards) {
        CommonTip::Show(reply.Err && !reply.Err->empty() ? *reply.Err : T("RedeemCodeDialog_Refused"));
        return false;
    }
    // An empty array pays nothing and shows no tip, and the false result leaves the dialog open.
    if (rewards->Count() == 0) return false;
    Grant(*rewards);
    return true;
}

}  // namespace

void RedeemCodeDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/RedeemCodeDialog"});
}

void RedeemCodeDialog::Bind(Binder& bind) {
    bind.Field("inputField", inputField);
    bind.Action("BtnOK", &RedeemCodeDialog::BtnOK);
    bind.Action("Close", &RedeemCodeDialog::Close);
}

void RedeemCodeDialog::BtnOK() {
    if (isSending_) return;
    if (inputField->GetText().empty()) return CommonTip::Show(T(LString::UI_REDEEMCODEDIALOG_BTNOK));
    Send(inputField->GetText());
}

// The service uses the code up, so its reward is paid even if the back key has closed the dialog by then. The waiting
// mark keeps the player from sending it again from a second dialog, and from restarting the client meanwhile.
void RedeemCodeDialog::Send(const std::string& code) {
    ZGameCenter& center = *ZGameCenter::Ins();
    const JObject request{{"appId", center.AppConfig()->AppID()},
                          {"pkgType", center.AppConfig()->PkgType()},
                          {"uid", center.CurUid()},
                          {"code", code},
                          {"lang", Localization::LanguageStr()}};
    // Set before the request goes out, so that the callback clears it last even if it were to run
    // at once.
    isSending_ = true;
    WaitTip::Show();
    center.RequestAPI("Client.UseRedeemCode", request, [self = Ref(this)](const ZGameReply& reply) {
        // The mark goes first, whatever the reply holds, so no outcome can leave it on the screen.
        WaitTip::Hide();
        const bool isRedeemed = TakeReply(reply);
        // The reward is already paid here; only the dialog's own state needs the dialog to exist.
        if (!self) return;
        self->isSending_ = false;
        if (isRedeemed) self->Close();
    });
}

TWOFOLD_COMPONENT(RedeemCodeDialog);

}  // namespace twofold
