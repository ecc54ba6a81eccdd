#pragma once

#include "foundation/ui/AudioManager.h"
#include "screens/widgets/CoinDiamond.h"

namespace twofold {

// The sight and sound of a shower of coins or diamonds flying to the wallet, from the middle of the screen unless the
// reward was shown somewhere else.
inline void FlyReward(CurrencyType type, Vec2 from = {}) {
    constexpr int kFewest = 20;
    constexpr int kTooMany = 30;
    if (CoinDiamond* wallet = CoinDiamond::Ins()) wallet->GetCurrencyEff(from, type, kFewest, kTooMany);
    AudioManager::PlaySfx("Audio/reward");
}

}  // namespace twofold
