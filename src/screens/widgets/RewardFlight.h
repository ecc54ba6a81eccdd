#pragma once

#include "foundation/ui/AudioManager.h"
#include "screens/widgets/CoinDiamond.h"

namespace twofold {

// The sight and sound of a shower of coins or diamonds flying from the middle of the screen to the wallet.
inline void FlyReward(CurrencyType type) {
    constexpr int kFewest = 20;
    constexpr int kTooMany = 30;
    if (CoinDiamond* wallet = CoinDiamond::Ins()) wallet->GetCurrencyEff({}, type, kFewest, kTooMany);
    AudioManager::PlaySfx("Audio/reward");
}

}  // namespace twofold
