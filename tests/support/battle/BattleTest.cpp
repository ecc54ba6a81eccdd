/*
 * Runs the real battle on a started client. The constructor puts the battle port into the setup,
 * plugs the recording board and builds the interface before it creates the client. Start then
 * fixes the roster and level, loads the scene and waits for the map; the other methods drive or
 * stop the running fight.
 */
#include "support/battle/BattleTest.h"

#include "battle/SceneBattle.h"
#include "engine/scene/Scenes.h"

namespace twofold {
namespace {

constexpr const char* kBareInterface = R"(
<node>
  <Canvas/>
  <node name="HUD" fill="parent"/>
  <use template="UI/Black"/>
  <node name="Menu" fill="parent"><ModMenu goHUDRoot="../HUD"/></node>
  <node name="Tips" fill="parent"><ModTip/></node>
</node>)";

}  // namespace

BattleTest::BattleTest() {
    setup_.Battle = std::make_shared<SceneBattle>();
    BoardPort::Plug(&board);
    Scenes::Keep(Build(kBareInterface));
    Client::Create()->Init([] {});
    EXPECT_TRUE(RunUntil(Client::IsInited));
}

BattleTest::~BattleTest() {
    BoardPort::Plug(nullptr);
}

void BattleTest::Start(std::initializer_list<int> heroIDs, int mapLevel) {
    Rules().Game->HeroInfos.clear();
    for (int id : heroIDs) Rules().Game->HeroInfos.push_back(std::make_shared<HeroInfo>(id));
    Rules().Game->SetNowMapLevel(mapLevel);
    Scenes::Load("_Game/__Scenes/Game");
    RunFrames();
    AwaitMap();
}

// Level 3 gives the IDs 1003, 2003, 3003, 4003 and 5003.
void BattleTest::StartTeam(int heroLevel, int mapLevel) {
    Start({1000 + heroLevel, 2000 + heroLevel, 3000 + heroLevel, 4000 + heroLevel, 5000 + heroLevel}, mapLevel);
}

// Waits at most 120 frames. A timeout marks the test as failed but leaves only this method, so the
// caller still goes on.
void BattleTest::AwaitMap() {
    ASSERT_TRUE(RunUntil([] { return !MapManager::Ins()->IsChanging(); }, 2));
}

void BattleTest::AwaitWave() {
    ASSERT_TRUE(RunUntil([] { return Fight().EnemyTeam.IsAnyAlive(); }, 20));
}

void BattleTest::MeetBoss() {
    Game().FightBoss();
    AwaitMap();
    AwaitWave();
}

void BattleTest::Freeze() {
    for (Character* fighter : Fight().AllCharacters) {
        fighter->ai->IsActive = false;
        fighter->ai->StopFindPath();
        fighter->attack->StopAttack();
        fighter->move->InitNowPos(fighter->move->NowPos);
    }
}

void BattleTest::Kill(const GameTeam& team) {
    // Walks a copy of the members, so a death that alters the team's own list cannot upset the
    // loop.
    for (Character* fighter : std::vector(team.Members)) fighter->health->DoDeath();
}

}  // namespace twofold
