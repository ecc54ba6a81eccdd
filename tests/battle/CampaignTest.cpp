/*
 * Plays the normal campaign mode through the battle fixture: waves, map changes, level progress,
 * gold, and what happens when modes or maps change quickly. Most tests start at a chosen map
 * level, wait for a wave, kill enemies directly and then let game time run until the map or level
 * reacts. The seeded suite instead leaves the fighting to the heroes over fifteen maps. Waiting
 * for the map or wave before touching fighters matters, since they belong to the fight that is
 * then running.
 */
#include <set>

#include "battle/map/MapPoint.h"
#include "battle/modes/GameInfoNormal.h"
#include "battle/skills/Skill.h"
#include "client/player/PlayerModule.h"
#include "engine/core/Random.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/ui/Black.h"
#include "support/battle/BattleTest.h"

namespace twofold {
namespace {

class Campaign : public BattleTest {
protected:
    // Throws std::bad_cast when the current fight is of another mode, so call it only during the
    // campaign.
    static GameInfoNormal& Normal() { return dynamic_cast<GameInfoNormal&>(Fight()); }

    // Kills each wave as it appears, then gives the heroes up to 30 seconds to leave. The map id
    // is read first because the change is recognised by comparing with it. The ASSERT ends only
    // this helper, not the test that called it.
    void ClearMap() {
        const int mapID = Map().MapID;
        for (int wave = 0; wave < GameInfoNormal::AllWaves; ++wave) {
            AwaitWave();
            Kill(Fight().EnemyTeam);
        }
        ASSERT_TRUE(RunUntil([&] { return Map().MapID != mapID; }, 30));
    }
};

class CampaignWithSeed : public Campaign, public ::testing::WithParamInterface<int> {};

// The six seeds cover each line-up at both speeds: 0 and 3 bring a team, 1 and 4 the hero 1015, 2
// and 5 the hero 2015, while odd seeds run at double speed.
TEST_P(CampaignWithSeed, EveryMapIsFoughtThroughToItsEnd) {
    const int seed = GetParam();
    Random::Seed(seed);
    // A lone fighter has nobody to finish what it cannot reach.
    if (seed % 3 == 0) {
        StartTeam(15, 1015);
    } else {
        Start({seed % 3 * 1000 + 15}, 1015);
    }
    Game().SpeedUp(1 + seed % 2);
    std::set<int> finished;
    for (int map = 0; map < 15; ++map) {
        const int mapID = Map().MapID;
        ASSERT_TRUE(RunUntil([&] { return Map().MapID != mapID; }, 240)) << "stalled on map " << mapID;
        finished.insert(mapID);
    }
    // A map that came round twice would be stored once and leave the set short of 15.
    EXPECT_EQ(finished.size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CampaignWithSeed, ::testing::Range(0, 6));

TEST_F(Campaign, AdvancesALevelAMapUntilTheBossBarsTheWay) {
    Start({1001}, 1002);
    EXPECT_EQ(Map().MapID, 1);
    ClearMap();
    EXPECT_EQ(Game().NowMapLevel(), 1003);
    EXPECT_FALSE(board.showsFightBoss);
    // The second clear leaves the level at 1003 and raises the boss prompt instead, so ClearMap
    // still sees a new map although the level stands still.
    ClearMap();
    EXPECT_EQ(Game().NowMapLevel(), 1003);
    EXPECT_TRUE(board.showsFightBoss);
}

TEST_F(Campaign, StartsOverAfterTheLastLevel) {
    Start({1001}, Rules().Game->MaxMapID());
    ClearMap();
    EXPECT_EQ(Game().NowMapLevel(), 1001);
}

TEST_F(Campaign, ResumesBeforeABossWhoseFightWasLeftByClosingTheGame) {
    Start({1001}, 1008);
    EXPECT_EQ(Game().NowMapLevel(), 1007);
}

TEST_F(Campaign, PaysForEachKillAndFiveTimesForABoss) {
    Start({1001}, 1003);
    AwaitWave();
    // Gives the gain in multiples of the level's OutGold. That value is read before the kill,
    // since a death may move the level on.
    const auto goldFor = [](Character& enemy) {
        const double before = Rules().Player->Coin();
        const int outGold = Game().NowMapData().OutGold;
        enemy.health->DoDeath();
        return (Rules().Player->Coin() - before) / outGold;
    };
    EXPECT_EQ(goldFor(Foe(0)), 1);
    Game().AddDoubleCoins(3);
    EXPECT_EQ(goldFor(Foe(1)), 3);
    EXPECT_EQ(board.coinFlights, 2);
    MeetBoss();
    // The factor of 3 still applies here, and the boss pays five times: 5 * 3 = 15.
    EXPECT_EQ(goldFor(Foe()), 15);
}

TEST_F(Campaign, HeroesCannotBeHurt) {
    Start({1001});
    Ally().health->RealDamage(Foe(), 1'000'000);
    Ally().health->DoDeath();
    EXPECT_EQ(Ally().health->Share(), 1);
}

TEST_F(Campaign, AHeroWhoComesToTheEndEarlyDoesNotUseItUp) {
    Start({1001});
    // Leaves the last wave standing, because only then would reaching the end finish the map.
    for (int wave = 0; wave < GameInfoNormal::AllWaves - 1; ++wave) {
        AwaitWave();
        Kill(Fight().EnemyTeam);
    }
    AwaitWave();
    Freeze();
    Ally().move->InitNowPos(Map().EndPos);
    RunFor(1);
    // The end point must survive the early visit; if it were used up, the hero could not leave
    // after the last kill.
    EXPECT_TRUE(Map().EndPoint->IsLive());
    EXPECT_EQ(Game().NowMapLevel(), 1001);
    Kill(Fight().EnemyTeam);
    RunFor(1);
    EXPECT_EQ(Game().NowMapLevel(), 1002);
}

TEST_F(Campaign, AWaveIsPlacedOnceAndNotByAMarchOfAnEarlierMapOrMode) {
    Start({1001}, 1003);
    Game().FightBoss();
    // Follows on the boss fight without a frame in between, so whatever that fight had started is
    // still pending when the campaign map is asked for.
    Game().CreateGame(GameMode::Normal);
    AwaitMap();
    AwaitWave();
    Freeze();
    Foe().health->DoDeath();
    // Long enough for a late second placement, which would show as a living foe in place of the
    // one just killed.
    RunFor(2);
    EXPECT_FALSE(Foe().health->IsAlive());
    EXPECT_EQ(Game().NowMapLevel(), 1003);
}

class CampaignWaves : public Campaign, public ::testing::WithParamInterface<int> {};

// On the first wave the heroes march to the next, on the last they leave the map.
TEST_P(CampaignWaves, ACastThatEndsAWaveLeavesTheRestForLater) {
    Start({1020});
    AwaitWave();
    Freeze();
    // The wave number is set by hand, so the last-wave case needs no earlier waves to be fought.
    Normal().NowWave = GetParam();
    // Only the first foe is left, with 1 health, so the first cast that hits it ends the wave.
    for (std::size_t i = 1; i < Fight().EnemyTeam.Members.size(); ++i) Foe(i).health->DoDeath();
    Foe().health->SetHP(1);
    std::vector<Skill>& skills = Ally().skill->Skills;
    for (Skill& entry : skills) entry.SkillCD = 0;
    Ally().attack->SetTarget(Foe());
    // Holds back the plain attack, so that the kill comes from a skill.
    Ally().attack->AttackCDTime = 10;
    RunFrames();
    EXPECT_FALSE(Foe().health->IsAlive());
    // The first skill was spent on the kill, while the other three must still be ready although
    // their cooldowns were zero as well.
    EXPECT_FALSE(skills[0].CanUse());
    // The soldier's own boost needs no target, but moving on comes first.
    EXPECT_TRUE(skills[1].CanUse() && skills[2].CanUse() && skills[3].CanUse());
    if (GetParam() == 0) EXPECT_FALSE(Ally().attack->IsAttacking());
    EXPECT_TRUE(RunUntil([] { return Ally().move->IsMoving; }, 1));
}

INSTANTIATE_TEST_SUITE_P(FirstAndLast, CampaignWaves, ::testing::Values(0, GameInfoNormal::AllWaves - 1));

TEST_F(Campaign, TheBattleTakesBackTheSavedSkillPointWaitOfAtMostTenMinutes) {
    // 250 seconds come back unchanged, while 900 are cut to 600.
    for (const auto& [saved, restored] : {std::pair(250.0f, 250.0f), std::pair(900.0f, 600.0f)}) {
        PlayerPrefsAES::SetFloat("RecoverTime", saved);
        Start({1001});
        // Less what the start took.
        EXPECT_NEAR(Rules().Game->RecoverTime(), restored, 3) << saved;
    }
}

TEST_F(Campaign, ANewHeroJoinsBesideTheLastAndFights) {
    Start({1001}, 1013);
    AwaitWave();
    Rules().Game->AddHero(2001);
    EXPECT_EQ(Ally(1).move->NowPos, Ally(0).move->NowPos);
    EXPECT_TRUE(RunUntil([] { return Ally(1).attack->IsAttacking(); }, 5));
}

TEST_F(Campaign, AMapChangeOutlastsAScreensFade) {
    Start({1001});
    MapManager::Ins()->ShowMap(7);
    // The fade starts while the map change is still under way and uses the same Black, so it must
    // not swallow the change.
    Black::Ins()->FadeIn(0.5f);
    EXPECT_TRUE(RunUntil([] { return Map().MapID == 7; }, 2));
}

TEST_F(Campaign, TheBossMapGoesByTheLastCampaignMapWhateverIsShown) {
    Start({1001});
    // 14 is a campaign map and 3002 is not. The boss map must follow from 14 even though 3002 is
    // the one on show.
    for (int mapID : {14, 3002}) {
        MapManager::Ins()->ShowMap(mapID);
        AwaitMap();
    }
    // The second round starts from the boss map itself, which must not count as a campaign map
    // either.
    for (int twice = 0; twice < 2; ++twice) {
        MapManager::Ins()->ShowNowBossMap();
        AwaitMap();
        EXPECT_EQ(Map().MapID, 1004);
        EXPECT_TRUE(Map().IsActice());
    }
    EXPECT_THROW(MapManager::Ins()->LoadMap(77), std::runtime_error);
}

TEST_F(Campaign, SpawnCellsFillTheBlockAndElseShareTheOrigin) {
    Start({1001});
    const Cell spawn = Map().EnemyBornPos.front();
    EXPECT_EQ(Map().GetBornPos(spawn, 1), std::vector{spawn});
    const std::vector<Cell> block = Map().GetBornPos(spawn, 3);
    ASSERT_EQ(block.size(), 9u);
    // Pins the order of the block: y advances while x stays at -1. Fighters get their places by
    // this order.
    EXPECT_EQ(block[1], spawn + Cell(-1, -1));
    EXPECT_EQ(block[2], spawn + Cell(-1, 0));
    const Cell wilderness{-50, -50};
    // Where no cell of the block can be used, the result has as many entries as the size asked
    // for, here 3 and not 9, all of them the origin.
    EXPECT_EQ(Map().GetBornPos(wilderness, 3), std::vector(3, wilderness));
}

}  // namespace
}  // namespace twofold
