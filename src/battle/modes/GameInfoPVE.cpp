/*
 * Spawns the heroes and the boss up front, then places them and starts the clock when the map
 * changes. The dungeon module supplies the level and the boss's remaining HP share, and receives
 * the result.
 */
#include "battle/modes/GameInfoPVE.h"

#include <algorithm>

#include "battle/fighters/Amounts.h"
#include "battle/fighters/Fighter.h"
#include "battle/map/MapManager.h"
#include "battle/map/MapTile.h"
#include "client/core/Client.h"
#include "client/pve/PVEModule.h"

namespace twofold {
namespace {

PVEModule& Dungeon() {
    return *Client::Ins()->PVE;
}

}  // namespace

void GameInfoPVE::Init() {
    GameInfoBase::Init();
    const PVEMapData& level = *Dungeon().NowPveMapData;
    SpawnHeros(Roster());
    SpawnEnemies(level.BossLevel, {&level.BossID, 1});
    // The overlay already shows the clock while the screen fades.
    LimitTime = PVEModule::LEVEL_TIME_LIMIT;
    MapManager::Ins()->ShowNowBossMap();
}

void GameInfoPVE::OnMapChanged(MapTile& /*nowMap*/) {
    InitHeros();
    InitEnemies();
    // Init set only the number of seconds; the countdown begins here, where IsLimitTime is raised.
    StartClock(PVEModule::LEVEL_TIME_LIMIT);
}

void GameInfoPVE::InitEnemies() {
    PlaceEnemies(NowMap().EnemyBornPos.front(), *Dungeon().NowPveMapData);
    // Applied after PlaceEnemies has revived the boss. With a MaxHP of 1000, a share of 0.25 sets
    // 250, while 0.0004 floors to 0 and is raised to 1.
    const float share = Dungeon().ResidualBossHP;
    if (share >= 1) return;
    // A boss without HP could not be killed.
    for (const auto& boss : EnemyTeam.Members) boss->health->SetHP(std::max(1, FloorTimes(share, boss->health->MaxHP)));
}

void GameInfoPVE::ReportResult(bool isWin) {
    Dungeon().PVEFinish(isWin);
}

void GameInfoPVE::FightLoseRelive() {
    // Cleared first, so that the base's limit of one relive per fight does not apply.
    IsUseRelive = false;
    GameInfoBase::FightLoseRelive();
    StartClock(PVEModule::LEVEL_TIME_LIMIT);
}

void GameInfoPVE::OnGameExit() {
    GameInfoBase::OnGameExit();
    Dungeon().OnPVEExit();
}

}  // namespace twofold
