/*
 * Runs the campaign as a loop over waves and maps, with NowWave as its state. A map change resets
 * the count, spawns the enemies and marches the heroes to the first spawn. Each wiped-out wave
 * raises the count and sends them to the next spawn or, after the last, to the map's end. OnMapEnd
 * then picks the level and shows a map again.
 */
#include "battle/modes/GameInfoNormal.h"

#include <algorithm>

#include "battle/BoardPort.h"
#include "battle/GameManager.h"
#include "battle/fighters/Fighter.h"
#include "battle/map/MapManager.h"
#include "battle/map/MapTile.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/guide/BaseGuide.h"
#include "client/guide/GuideModule.h"
#include "engine/core/Log.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/AudioPlayer.h"

namespace twofold {
namespace {

void OfferDungeonGuide() {
    if (BaseGuide* guide = Client::Ins()->Guide->PveGuide) guide->CheckGuide();
}

}  // namespace

void GameInfoNormal::Init() {
    GameInfoBase::Init();
    GameManager& game = *GameManager::Ins();
    MapManager::Ins()->ShowNextMap();
    // The game was closed during a boss fight.
    if (game.NowMapData().MapType == MapType::Boss) game.SetNowMapLevel(game.NowMapLevel() - 1);
    SpawnHeros(Roster());
    // Sets up the first wave at once on whichever map NowMap returns. The level must already be
    // corrected and the heroes spawned, since both are used here.
    OnMapChanged(NowMap());
    GameModule::HeroInfoChanged.Register(this, &GameInfoNormal::OnHeroInfoChanged);
    if (AudioManager* audio = AudioManager::Ins()) audio->MusicPlayer->Play("Audio/bg");
    Log::Info("[GameManger] 进入关卡 {} 刷怪", game.NowMapLevel());
}

void GameInfoNormal::OnMapChanged(MapTile& /*nowMap*/) {
    const MapData& level = GameManager::Ins()->NowMapData();
    // Reset before OnWaveEnd, which finds the spawn cell by this count.
    NowWave = 0;
    SpawnEnemies(level.EnemyLevel, level.EnemiesID);
    InitHeros();
    OnWaveEnd();

    BoardPort& board = *BoardPort::Ins();
    board.ShowFightBoss(level.IsNextMapBoss() && !IsFirstEnterLevel);
    board.ShowBossMap(level);
    if (Client::Ins()->Game->HasFullTeam() && level.MapID >= GameModule::kDungeonLevel) OfferDungeonGuide();
    MapChanged.Trigger();
}

// Until the first fade is over the map shown may be a boss's, which has a single spawn.
Cell GameInfoNormal::WaveSpawn() const {
    const auto& spawns = NowMap().EnemyBornPos;
    // With a single spawn, waves 0, 1 and 2 all use index 0; with three, each has its own. The
    // list must hold at least one cell, because size() - 1 wraps round for an empty one.
    return spawns[std::min(static_cast<std::size_t>(NowWave), spawns.size() - 1)];
}

void GameInfoNormal::InitHeros() {
    PlaceHeros(CameraArea::kCampaign);
}

// The team spawned in OnMapChanged serves all the waves of a map: it is revived here at the
// current wave's spawn.
void GameInfoNormal::InitEnemies() {
    PlaceEnemies(WaveSpawn(), GameManager::Ins()->NowMapData());
}

void GameInfoNormal::OnUpdate() {
    GameInfoBase::OnUpdate();
    wave_.Update();
}

void GameInfoNormal::OnEnemyDied(Character& c) {
    CampaignWave::PayForKill(c);
    if (EnemyTeam.IsAnyAlive()) return;
    // The first two wipes make the count 1 and 2 and march on; the third makes it 3, and the
    // heroes head for the end cell instead.
    if (++NowWave < AllWaves) return OnWaveEnd();
    for (const auto& hero : MyTeam.Members) hero->ai->SetPos(NowMap().EndPos);
}

bool GameInfoNormal::IsNowMapClear() const {
    return NowWave >= AllWaves && !EnemyTeam.IsAnyAlive();
}

bool GameInfoNormal::CanEndMap() const {
    // While a guide is running the map may end before its waves are beaten.
    return IsNowMapClear() || Client::Ins()->Guide->IsGuiding();
}

void GameInfoNormal::OnMapEnd() {
    if (!CanEndMap()) return;
    GameManager& game = *GameManager::Ins();
    const int level = game.NowMapLevel();
    if (level >= Client::Ins()->Game->MaxMapID()) {
        Log::Info("[GameManager] 所有关卡清理完毕");
        game.SetNowMapLevel(MapData::kFirstMapID);
    } else if (game.NowMapData().IsNextMapBoss()) {
        // The level stays as it is, so the same map is played again, now with the fight-boss
        // button. If level 10 is a boss, clearing 8 leads to 9, but clearing 9 leads back to 9.
        IsFirstEnterLevel = false;
        Log::Info("[GameManager] {0} 关卡刷完，下个关卡是Boss，继续在 {0} 关卡刷怪", level);
    } else {
        game.SetNowMapLevel(level + 1);
        IsFirstEnterLevel = true;
        Log::Info("[GameManager] {} 关卡刷完，进入 {} 关卡刷怪", level, level + 1);
    }
    MapManager::Ins()->ShowNextMap();
}

void GameInfoNormal::OnHeroInfoChanged() {
    for (const auto& hero : MyTeam.Members) hero->ApplyAttr(hero->HeroInfo, true);
}

void GameInfoNormal::OnGameExit() {
    GameInfoBase::OnGameExit();
    // Undoes the registration made in Init, so that later hero changes no longer reach this mode.
    GameModule::HeroInfoChanged.Remove(this, &GameInfoNormal::OnHeroInfoChanged);
}

}  // namespace twofold
