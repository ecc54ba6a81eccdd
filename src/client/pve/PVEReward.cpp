/*
 * Fills a reward card when it is dealt and pays it out when it is taken. GenerateReward fixes the
 * amount or the item beforehand, so GetReward draws nothing and only hands over what is there.
 */
#include "client/pve/PVEReward.h"

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/equip/EquipModule.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/pve/PVEModule.h"
#include "engine/core/Random.h"

namespace twofold {
namespace {

constexpr int kLowestGrade = 2;
constexpr int kFewDiamonds = 5;
constexpr int kManyDiamonds = 10;
constexpr float kManyDiamondsChance = 0.2f;
// A gold card is worth about this many kills on the current map.
constexpr double kKillsOfGold = 30;
constexpr float kLeastGoldShare = 0.8f;
constexpr float kMostGoldShare = 1.2f;

}  // namespace

void PVEReward::GenerateReward() {
    const Client* client = Client::Ins();
    switch (RewardType) {
        case PVERewardType::Equip:
            EquipInfo =
                client->Equip->DropEquip(client->PVE->NowPveMapData->BossLevel, kLowestGrade, EquipModule::kMaxGrade);
            break;
        // One card in five holds 10 diamonds and the rest 5, which makes 6 on average.
        case PVERewardType::Diamond: Num = Random::Value() <= kManyDiamondsChance ? kManyDiamonds : kFewDiamonds; break;
        case PVERewardType::Coin:
            // With an OutGold of 10 the card holds between 240 and 360: 10 * 30 = 300, times 0.8
            // to 1.2.
            Num = client->Game->NowMapData()->OutGold * kKillsOfGold * Random::Range(kLeastGoldShare, kMostGoldShare);
            break;
        case PVERewardType::None: break;
    }
}

void PVEReward::GetReward() {
    if (IsAlreadyGet) return;
    // Marked before anything is paid, so that a repeated call returns above and pays nothing.
    IsAlreadyGet = true;
    const Client* client = Client::Ins();
    client->PVE->IsFlipped = true;
    switch (RewardType) {
        case PVERewardType::Coin: client->Player->AddCoin(Num, true); break;
        case PVERewardType::Diamond: client->Player->AddDiamond(TruncateToInt(Num), true); break;
        // The item enters the bag only here; a card left untaken leaves it unsaved.
        case PVERewardType::Equip: client->Equip->SaveEquip(EquipInfo); break;
        case PVERewardType::None: break;
    }
}

}  // namespace twofold
