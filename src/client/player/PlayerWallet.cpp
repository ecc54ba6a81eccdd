// The PlayerModule's five balances.
#include <algorithm>
#include <cmath>

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/player/PlayerKeys.h"
#include "client/player/PlayerModule.h"
#include "client/ports/DialogPort.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/util/SUtility.h"

namespace twofold {
namespace {

// Starting balances, used by LoadWallet only for a key that has no saved value.
constexpr double kFirstCoins = 1500;
constexpr int kFirstDiamonds = 30;
constexpr int kFirstPot = 100;
constexpr int kFirstSkillPoints = 5;
constexpr int kFirstWarriorBadges = 300;

// Well below the largest double, whose saved digits round up to a number that cannot be read back.
constexpr double kMaxCoins = 1e300;

template <class... Args>
void Tip(const char* key, const Args&... args) {
    Client::Ins()->Dialogs().ShowTip(LocalizedUtil::T(key, args...));
}

// Stores the floored value in both the field and the save, so that the two agree: -5 becomes 0 in
// each. There is no upper cap here; callers that need one apply it first.
void SetBalance(int& balance, const char* key, int value) {
    balance = std::max(value, 0);
    PlayerPrefsAES::SetInt(key, balance);
}

// A negative price would be a gift, so it is refused too.
bool CanPay(double balance, double price) {
    // A price equal to the balance passes and leaves 0. A NaN price fails both comparisons and is
    // refused.
    return price >= 0 && price <= balance;
}

// The int balances and prices widen to double without loss, so one check serves coins and
// whole-number currencies alike.
bool CanPayOrTip(double balance, double price, const char* refusalKey) {
    if (CanPay(balance, price)) return true;
    Tip(refusalKey);
    return false;
}

}  // namespace

void PlayerModule::LoadWallet() {
    coin_ = PlayerPrefsAES::GetDouble(PlayerKeys::kCoin, kFirstCoins);
    diamond_ = PlayerPrefsAES::GetInt(PlayerKeys::kDiamond, kFirstDiamonds);
    pot_ = PlayerPrefsAES::GetInt(PlayerKeys::kPot, kFirstPot);
    skillPoints_ = PlayerPrefsAES::GetInt(PlayerKeys::kSkillPoints, kFirstSkillPoints);
    warriorBadges_ = PlayerPrefsAES::GetInt(PlayerKeys::kWarriorBadges, kFirstWarriorBadges);
}

void PlayerModule::SetCoin(double value) {
    // std::clamp would let NaN through, since every comparison with it is false, and no later
    // addition could bring the balance back to a number. The old balance stays.
    if (std::isnan(value)) return;
    coin_ = std::clamp(value, 0.0, kMaxCoins);
    PlayerPrefsAES::SetDouble(PlayerKeys::kCoin, coin_);
}

void PlayerModule::SetDiamond(int value) {
    SetBalance(diamond_, PlayerKeys::kDiamond, value);
}

void PlayerModule::SetPot(int value) {
    SetBalance(pot_, PlayerKeys::kPot, value);
}

void PlayerModule::SetSkillPoints(int value) {
    SetBalance(skillPoints_, PlayerKeys::kSkillPoints, value);
}

void PlayerModule::SetWarriorBadges(int value) {
    SetBalance(warriorBadges_, PlayerKeys::kWarriorBadges, value);
}

// Also the paying half of UseCoin, which passes a negative amount. The event comes after the
// balance is stored, so listeners read the new one; SetCoin alone raises nothing. The toast shows
// the amount passed in, even where the cap cuts what is credited.
void PlayerModule::AddCoin(double num, bool isTip) {
    SetCoin(coin_ + num);
    if (isTip) Tip("GAMECLIENT_PLAYERMODULE_ADSGETOFFLINEREWARD", SUtility::Kit_FormatBigNum(num));
    EventOnRefreshCoinDiamondPot.Trigger();
}

void PlayerModule::AddDiamond(int num, bool isShow) {
    SetDiamond(SaturatingAdd(diamond_, num));
    if (isShow) Tip("GAMECLIENT_PLAYERMODULE_ADDDIAMOND", num);
    EventOnRefreshCoinDiamondPot.Trigger();
}

void PlayerModule::AddPot(int num, bool isShow) {
    SetPot(SaturatingAdd(pot_, num));
    if (isShow) Tip("GAMECLIENT_PLAYERMODULE_ADD_ARTIFACTFRAGMENTS", num);
    EventOnRefreshCoinDiamondPot.Trigger();
}

void PlayerModule::AddSkillPoint(int num, bool isShow) {
    // The cap applies to additions only, as SetSkillPoints has none: 28 + 5 gives 33, cut to 30.
    SetSkillPoints(std::min(SaturatingAdd(skillPoints_, num), kMaxSkillPoints));
    // Judged by the new balance: 27 + 2 = 29 shows the toast, while reaching 30 shows none.
    if (isShow && skillPoints_ < kMaxSkillPoints) {
        Tip("GAMECLIENT_PLAYERMODULE_ADDSKILLPOINT", SUtility::Kit_FormatBigNum(num));
    }
}

void PlayerModule::AddWarriorBadges(int num) {
    SetWarriorBadges(std::min(SaturatingAdd(warriorBadges_, num), kMaxWarriorBadges));
}

bool PlayerModule::UseCoin(double num) {
    if (!CanPayOrTip(coin_, num, "GAMECLIENT_PLAYERMODULE_USECOIN")) return false;
    AddCoin(-num, false);
    return true;
}

bool PlayerModule::UseDiamond(int num) {
    if (!CanPayOrTip(diamond_, num, "GAMECLIENT_PLAYERMODULE_USEDIAMOND")) return false;
    // The check above has ruled out a negative price, so the negation cannot overflow and the
    // balance cannot fall below zero.
    AddDiamond(-num, false);
    return true;
}

bool PlayerModule::UsePot(int num) {
    if (!CanPayOrTip(pot_, num, "GAMECLIENT_PLAYERMODULE_USEPOT")) return false;
    AddPot(-num, false);
    return true;
}

// A refusal shows the toast and then opens the skill point dialog as well. Neither path raises the
// currency event.
bool PlayerModule::UseSkillPoint(int num) {
    if (!CanPayOrTip(skillPoints_, num, "GAMECLIENT_PLAYERMODULE_USESKILLPOINT")) {
        Client::Ins()->Dialogs().ShowSkillPointDialog();
        return false;
    }
    SetSkillPoints(skillPoints_ - num);
    return true;
}

bool PlayerModule::UseWarriorBadges(int num) {
    if (!CanPay(warriorBadges_, num)) return false;
    SetWarriorBadges(warriorBadges_ - num);
    return true;
}

bool PlayerModule::UseCurrencyByType(CurrencyType type, double num) {
    switch (type) {
        case CurrencyType::Coin: return UseCoin(num);
        // Diamonds and fragments are whole numbers, so the price loses its fraction before the
        // balance is checked: 2.9 costs 2.
        case CurrencyType::Diamond: return UseDiamond(TruncateToInt(num));
        case CurrencyType::Pot: return UsePot(TruncateToInt(num));
        // None, Ads and numbers outside the enum, which the int overload can pass, are refused
        // without a toast.
        default: return false;
    }
}

}  // namespace twofold
