#pragma once

#include <initializer_list>

#include "battle/BoardPort.h"
#include "battle/GameManager.h"
#include "battle/fighters/Fighter.h"
#include "battle/map/MapManager.h"
#include "battle/map/MapTile.h"
#include "battle/modes/GameInfoBase.h"
#include "client/core/Client.h"
#include "client/core/ClientSetup.h"
#include "client/game/GameModule.h"
#include "client/game/HeroInfo.h"
#include "support/engine/EngineTest.h"

namespace twofold {

// Remembers what the battle last asked of the screens.
struct FakeBoard : BoardPort {
    void ShowFightBoss(bool isShow) override { showsFightBoss = isShow; }
    void EnterOtherMode(bool isEnter) override { timesLeftOtherMode += !isEnter; }
    void FlyCoins(Vec2, int, int) override { ++coinFlights; }

    bool showsFightBoss = false;
    int timesLeftOtherMode = 0;
    int coinFlights = 0;
};

// The real battle scene with the real tables and templates, under a bare interface without screens.
class BattleTest : public EngineTest {
protected:
    BattleTest();
    ~BattleTest() override;

    // Loads the scene with these rows as the roster, and waits for the first map change.
    void Start(std::initializer_list<int> heroIDs, int mapLevel = MapData::kFirstMapID);
    // Five heroes of one level.
    void StartTeam(int heroLevel, int mapLevel = MapData::kFirstMapID);
    void AwaitMap();
    void AwaitWave();
    // Starts the boss fight after the current level and waits for the boss.
    void MeetBoss();
    // Makes every fighter stand still and do nothing.
    void Freeze();
    void Kill(const GameTeam& team);

    static GameManager& Game() { return *GameManager::Ins(); }
    static GameInfoBase& Fight() { return *GameManager::GameInfo; }
    static MapTile& Map() { return *MapManager::Ins()->NowMap; }
    static Client& Rules() { return *Client::Ins(); }
    static Character& Ally(std::size_t index = 0) { return *Fight().MyTeam.Members.at(index); }
    static Character& Foe(std::size_t index = 0) { return *Fight().EnemyTeam.Members.at(index); }

    FakeBoard board;

private:
    InstalledClientSetup setup_;
};

}  // namespace twofold
