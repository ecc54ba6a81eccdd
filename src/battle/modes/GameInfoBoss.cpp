/*
 * Moves the campaign level on to the boss's map, spawns its enemies when the map changes, and has
 * the wave object march the heroes to the first spawn cell. OnUpdate then drives that march, and
 * the last enemy's death ends the fight through the base class. A win moves the level on once
 * more, while a loss leaves it alone.
 */
#include "battle/modes/GameInfoBoss.h"

#include "battle/BoardPort.h"
#include "battle/GameManager.h"
#include "battle/map/MapManager.h"
#include "battle/map/MapTile.h"
#include "client/game/GameModule.h"
#include "engine/core/Log.h"
#include "foundation/ui/AudioManager.h"

namespace twofold {

void GameInfoBoss::Init() {
    GameInfoBase::Init();
    GameManager& game = *GameManager::Ins();
    SpawnHeros(Roster());
    // Must come before the map change, as OnMapChanged and InitEnemies take the enemies and their
    // strength from NowMapData.
    game.SetNowMapLevel(game.NowMapData().NextMap()->MapID);
    MapManager::Ins()->ShowNowBossMap();
    Log::Info("[GameManager] 进入{} Boss关卡挑战Boss", game.NowMapLevel());
}

void GameInfoBoss::OnMapChanged(MapTile& nowMap) {
    const MapData& level = GameManager::Ins()->NowMapData();
    SpawnEnemies(level.EnemyLevel, level.EnemiesID);
    InitHeros();
    wave_.MarchTo(nowMap.EnemyBornPos.front());
    BoardPort::Ins()->ShowFightBoss(false);
    BoardPort::Ins()->ShowBossMap(level);
}

void GameInfoBoss::InitEnemies() {
    PlaceEnemies(NowMap().EnemyBornPos.front(), GameManager::Ins()->NowMapData());
    AudioManager::PlaySfx("Audio/boss");
}

void GameInfoBoss::OnUpdate() {
    GameInfoBase::OnUpdate();
    wave_.Update();
}

void GameInfoBoss::OnEnemyDied(Character& c) {
    // Paid first, because the base call may end the fight and report the win at once.
    CampaignWave::PayForKill(c);
    GameInfoDecisive::OnEnemyDied(c);
}

void GameInfoBoss::ReportResult(bool isWin) {
    GameManager& game = *GameManager::Ins();
    const int bossLevel = game.NowMapLevel();
    if (!isWin) {
        GameManager::EventFightBossLose.Trigger();
        Log::Info("[GameManager] 挑战 {} 关卡Boss 失败", bossLevel);
        return;
    }
    game.SetNowMapLevel(game.NowMapData().NextMap()->MapID);
    // Read after the level has moved, so listeners get the MapLevel that follows the boss's.
    GameManager::EventFightBossWin.Trigger(game.NowMapData().MapLevel);
    Log::Info("[GameManager] 挑战 {} 关卡Boss 成功", bossLevel);
    GameModule::MapLevelUp.Trigger();
}

void GameInfoBoss::OnGameExit() {
    GameInfoBase::OnGameExit();
    BoardPort::Ins()->EnterOtherMode(false);
}

}  // namespace twofold
