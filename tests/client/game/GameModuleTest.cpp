/*
 * Covers the game module: map neighbours, raising fighters after merges, timed boosts, skill point
 * recovery and boss rewards. Boost time lives in the module while its effect lives in the battle
 * port, so the tests look at both sides. After a restart, saved boosts wait until RestoreBoosts is
 * called.
 */
#include "support/client/ClientTest.h"

namespace twofold {
namespace {

using GameModuleTest = ClientTest;

TEST_F(GameModuleTest, MapsKnowTheirEnemiesAndNeighbours) {
    const TableMap<MapData>& maps = Game().MapDatas;
    EXPECT_EQ(maps.At(1004).EnemiesID, (std::vector{7001, 6001}));
    EXPECT_TRUE(maps.At(1003).IsNextMapBoss());
    EXPECT_FALSE(maps.At(1004).IsNextMapBoss());
    EXPECT_EQ(maps.At(1002).LastMap()->MapID, 1001);
    // At both ends of the table a map is its own neighbour, so callers get no null.
    EXPECT_EQ(maps.First().LastMap(), &maps.First());
    EXPECT_EQ(maps.Last().NextMap(), &maps.Last());
}

TEST_F(GameModuleTest, AMergeRaisesItsProfessionByOneLevel) {
    Game().AddHero(2001);
    EventCounter changes(GameModule::HeroInfoChanged);
    Game().CheckHeroLvUp(1005, ProfessionType::Soldier);
    EXPECT_EQ(changes.count, 2);
    // The fighter already stands at 1002, and a merged card that is no higher does not raise it.
    // The 1005 before raised it by one level, not by four.
    Game().CheckHeroLvUp(1002, ProfessionType::Soldier);
    Restart();
    ASSERT_EQ(Game().HeroInfos.size(), 2u);
    EXPECT_EQ(Soldier().HeroID(), 1002);
    EXPECT_EQ(Soldier().NowAttr.HP, 200);
    EXPECT_EQ(Game().GetMyHeroByType(ProfessionType::Arrow), Game().GetMyHeroInfo(2001));
}

TEST_F(GameModuleTest, BoostsAreCappedAndSwitchOffWhenSpent) {
    for (int purchase = 0; purchase < 6; ++purchase) Game().AddSpeedTime(1);
    // One purchase adds 300 seconds, so six would make 1800, and the cap cuts that to 1500.
    EXPECT_EQ(Game().DoubleSpeedTime(), 1500);
    Game().AddDropTime(0);
    EXPECT_EQ(battle->dropGrade, 0);
    Game().AddDropTime(1);
    Game().AddCoinTime(1);
    EXPECT_EQ(std::tuple(battle->speed, battle->dropGrade, battle->coinFactor), std::tuple(2, 1, 3));

    Game().SetDoubleSpeedTime(1);
    battle->mode = GameMode::Pvp;
    RunFor(121);
    // Drop and coin boosts ran out during PvP, but the speed boost's last second does not count
    // down there.
    EXPECT_EQ(std::tuple(battle->speed, battle->dropGrade, battle->coinFactor), std::tuple(2, 0, 1));
    battle->mode = GameMode::Normal;
    RunFor(2);
    EXPECT_EQ(battle->speed, 1);

    Restart();
    Game().RestoreBoosts();
    EXPECT_EQ(Game().DoubleSpeedTime() + Game().DoubleDropTime() + Game().DoubleCoinTime(), 0);
}

TEST_F(GameModuleTest, BoughtBoostsSurviveAKillAndASaveBeforeTheBattle) {
    Game().AddSpeedTime(1);
    Game().AddCoinTime(2);
    Restart();
    // Saving before RestoreBoosts must write the waiting boosts again and not zeros.
    Game().ToJsonValue();
    Restart();

    // The fake battle outlives the client, so its speed is put back for the last check to prove
    // something.
    battle->speed = 1;
    Game().AddCoinTime(1);
    Game().RestoreBoosts();
    // A second call must not add the saved time again.
    Game().RestoreBoosts();
    EXPECT_EQ(Game().DoubleSpeedTime(), 300);
    // Three units of 120 seconds: two saved ones and the one bought before the restore.
    EXPECT_EQ(Game().DoubleCoinTime(), 360);
    EXPECT_EQ(battle->speed, 2);
}

TEST_F(GameModuleTest, AKillGivesBackNoMoreThanTenSecondsOfABoost) {
    Game().AddSpeedTime(1);
    RunFor(105);
    Restart();
    Game().RestoreBoosts();
    // 195 seconds are really left, and a save up to ten seconds old may give back as much as 205.
    EXPECT_NEAR(Game().DoubleSpeedTime(), 200, 5);
}

TEST_F(GameModuleTest, SkillPointsRecoverUpToTenAndOnlyOnce) {
    Player().SetSkillPoints(9);
    Game().SetRecoverTime(0);
    RunFrames(2);
    Restart();
    // The point was granted before the restart and must not be granted again by loading.
    EXPECT_EQ(Player().SkillPoints(), 10);
    EXPECT_EQ(Game().RecoverTime(), 600);

    Game().SetRecoverTime(1);
    RunFor(2);
    EXPECT_EQ(Player().SkillPoints(), 10);
    // With the points full, the timer begins again from 600 but adds none.
    EXPECT_GT(Game().RecoverTime(), 590);
}

TEST_F(GameModuleTest, ABossWinOffersDropsThatAreNotYetThePlayers) {
    EventCounter bosses(GameModule::FitBoss);
    Game().AddDropTime(1);
    BattlePort::EventFightBossWin.Trigger(4);
    BattlePort::EventFightBossLose.Trigger();
    EXPECT_EQ(dialogs->shown, (std::vector<std::string>{"GameWin", "GameLose"}));
    EXPECT_EQ(bosses.count, 1);
    // Means four or five items.
    EXPECT_NEAR(dialogs->normalDrops.size(), 4.5, 0.5);
    EXPECT_EQ(dialogs->betterDrops.size(), 2u);
    for (const auto& item : dialogs->normalDrops) EXPECT_TRUE(item->GradeLevel >= 1 && item->EquipLevel == 4);
    for (const auto& item : dialogs->betterDrops) EXPECT_GE(item->GradeLevel, 3);
    // Dropped items are merely shown, and they reach the bag once the player takes them.
    EXPECT_TRUE(Bag().Bags().empty());
}

}  // namespace
}  // namespace twofold
