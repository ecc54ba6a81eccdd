#pragma once

#include "foundation/ui/AudioManager.h"
#include "screens/widgets/CoinDiamond.h"

namespace twofold {

// The sight and sound of a heap of gold flying from the middle of the screen to the wallet.
inline void ShowCoinShower() {
    constexpr int kMinCoins = 20;
    constexpr int kMaxCoins = 30;
    if (CoinDiamond* wallet = CoinDiamond::Ins()) wallet->GetCurrencyEff({}, CurrencyType::Coin, kMinCoins, kMaxCoins);
    AudioManager::PlaySfx("Audio/reward");
}

}  // namespace twofold
