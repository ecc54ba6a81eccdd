/*
 * Sends the heroes toward a wave's spawn, checks at intervals whether one of them is near, and
 * then has the mode bring in the enemies. A set spawn_ means that a march is under way;
 * CanSpawnEnemy reads it unchecked, so Check may run only while it is set.
 */
#include "battle/modes/CampaignWave.h"

#include <algorithm>

#include "battle/BoardPort.h"
#include "battle/GameManager.h"
#include "battle/fighters/Fighter.h"
#include "battle/hud/UIFollowTarget.h"
#include "battle/modes/GameInfoBase.h"
#include "client/core/Client.h"
#include "client/game/HeroInfo.h"
#include "client/game/MapData.h"
#include "client/player/PlayerModule.h"
#include "engine/core/Clock.h"

namespace twofold {
namespace {

constexpr float kSpawnDistance = 5;
constexpr float kCheckInterval = 0.5f;
constexpr int kBossGoldFactor = 5;
constexpr int kMinCoinIcons = 5;
constexpr int kMaxCoinIcons = 10;

}  // namespace

void CampaignWave::MarchTo(Cell spawn) {
    spawn_ = spawn;
    for (const auto& hero : mode_.MyTeam.Members) {
        hero->attack->StopAttack();
        hero->move->StopMove();
        hero->ai->SetPos(spawn);
    }
    // Checked at once, since the heroes may already stand close enough.
    Check();
}

void CampaignWave::Update() {
    if (spawn_ && (untilCheck_ -= Clock::Delta()) <= 0) Check();
}

bool CampaignWave::CanSpawnEnemy() const {
    return std::ranges::any_of(mode_.MyTeam.Members, [this](const Ref<Character>& hero) {
        return hero->IsWithin(Vec2(*spawn_), kSpawnDistance);
    });
}

void CampaignWave::Check() {
    untilCheck_ = kCheckInterval;
    if (!CanSpawnEnemy()) return;
    // Cleared first, so that a march begun from within InitEnemies is not wiped out.
    spawn_.reset();
    mode_.InitEnemies();
    for (const auto& hero : mode_.MyTeam.Members) hero->ai->SearchAfresh();
}

void CampaignWave::PayForKill(const Character& enemy) {
    const int factor = enemy.HeroInfo->Data->Type == HeroType::Boss ? kBossGoldFactor : 1;
    const double gold = GameManager::Ins()->NowMapData().OutGold;
    Client::Ins()->Player->AddCoin(gold * factor * GameManager::DoubleCoins, false);
    // The coins are already paid by now; without a camera or a canvas only the flying icons are
    // left out.
    if (const auto point = UIFollowTarget::ToUIPos(enemy.Position())) {
        BoardPort::Ins()->FlyCoins(*point, kMinCoinIcons, kMaxCoinIcons);
    }
}

}  // namespace twofold
