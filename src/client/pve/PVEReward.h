#pragma once

#include <memory>

namespace twofold {

class EquipInfo;

enum class PVERewardType { None, Coin, Diamond, Equip };

// One of the face-down cards that the PVEModule deals after a win. Cards are not saved.
class PVEReward {
public:
    explicit PVEReward(PVERewardType type) : RewardType(type) {}

    // Draws the amount or the item.
    void GenerateReward();
    // Pays the card, once.
    void GetReward();

    PVERewardType RewardType;
    // Gold or diamonds.
    double Num = 0;
    std::shared_ptr<twofold::EquipInfo> EquipInfo;
    bool IsAlreadyGet = false;
};

}  // namespace twofold
