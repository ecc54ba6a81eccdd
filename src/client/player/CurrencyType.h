#pragma once

namespace twofold {

// Ads stands for paying by watching a video; Pot is artifact fragments.
enum class CurrencyType { None, Coin, Diamond, Ads, Pot };

}  // namespace twofold
