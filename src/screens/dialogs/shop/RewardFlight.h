#pragma once

#include "screens/widgets/CoinDiamond.h"

namespace twofold {

// Sends a shower of coins or diamonds from the middle of the screen to the wallet, if there is one.
inline void FlyReward(CurrencyType type) {
    constexpr int kFewest = 20;
    constexpr int kTooMany = 30;
    if (CoinDiamond* wallet = CoinDiamond::Ins()) wallet->GetCurrencyEff({}, type, kFewest, kTooMany);
}

}  // namespace twofold
