/*
 * Plays the fights that end in a win or a loss, which are boss, dungeon and ladder, and checks
 * that the campaign resumes afterwards. The Decisive helpers enter a mode, let the teams fight
 * until IsGameEnd and then wait for a normal map and its first wave. Outcomes are steered through
 * hero levels or the rivals' attribute factor, not by scripting the fight. The single tests below
 * kill fighters directly to reach rarer cases: relives, the dungeon clock, carried-over boss
 * health and attributes applied again in mid-fight.
 */
#include <cmath>

#include "battle/hud/HUDBar.h"
#include "client/pve/PVEModule.h"
#include "client/pvp/PVPModule.h"
#include "engine/core/Random.h"
#include "support/battle/BattleTest.h"

namespace twofold {
namespace {

class Decisive : public BattleTest {
protected:
    void EnterDungeon() {
        Rules().PVE->PVEStart();
        AwaitMap();
    }
    // Resets the day's entry count, so it can be used repeatedly. Unlike EnterDungeon it does not
    // wait for the map, which lets the caller still set the rivals' factor or the map before the
    // fighters are made.
    void EnterLadder() {
        Rules().PVP->SetTodayEnterPVPTimes(0);
        Rules().PVP->InitMatch();
        Rules().PVP->StartFight();
    }
    // True for a win.
    bool FightItOut() {
        // An EXPECT, because ASSERT cannot be used in a function that returns a value. After a
        // stall the result still only says whether an enemy is alive.
        EXPECT_TRUE(RunUntil([] { return Fight().IsGameEnd; }, 240)) << "stalled on map " << Map().MapID;
        return !Fight().EnemyTeam.IsAnyAlive();
    }
    void ExpectCampaignToGoOn() {
        ASSERT_TRUE(RunUntil([] { return Game().Mode == GameMode::Normal; }, 30));
        AwaitMap();
        // Campaign maps have ids below 1000; boss and ladder maps lie above.
        EXPECT_LT(Map().MapID, 1000);
        AwaitWave();
    }
    void SetHeroLevel(int level) {
        for (const auto& hero : Rules().Game->HeroInfos) {
            // Relies on the rows of one hero having consecutive ids: from 1001, level 40 is row
            // 1040. The trigger afterwards is needed because writing the fields tells nobody of
            // the change.
            hero->Data = &Rules().Game->HeroDatas.At(hero->HeroInfoID() + level - 1);
            hero->Level = level;
        }
        GameModule::HeroInfoChanged.Trigger();
    }
};

// The seed also picks the landscape and the boss.
class DecisiveWithSeed : public Decisive, public ::testing::WithParamInterface<int> {
protected:
    void StartSeeded(int heroLevel, int mapLevel) {
        // Seeded before the team starts, so that whatever the start draws is repeatable too.
        Random::Seed(GetParam());
        StartTeam(heroLevel, mapLevel);
        // Gives 0, 3, 6, 9 or 12. The boss map is chosen by this value, so the ten seeds visit
        // each landscape twice.
        MapManager::Ins()->LaseNormalMapID = GetParam() % 5 * 3;
    }
};

TEST_P(DecisiveWithSeed, ABossFightIsLostAndWonAndTheCampaignGoesOn) {
    const int level = 1043 + GetParam() * 4;
    StartSeeded(1, level);
    MeetBoss();
    ASSERT_FALSE(FightItOut());
    Game().FightBossLoseEnd();
    // Reporting the loss a second time must change nothing, as the unchanged level below confirms.
    Game().FightBossLoseEnd();
    ExpectCampaignToGoOn();
    EXPECT_EQ(Game().NowMapLevel(), level);

    SetHeroLevel(40);
    MeetBoss();
    ASSERT_TRUE(FightItOut());
    Game().SetHeroToMapEndPos();
    ExpectCampaignToGoOn();
    // The boss stands one level above the start and the win moves one further: 1043 becomes 1044,
    // then 1045.
    EXPECT_EQ(Game().NowMapLevel(), level + 2);
    EXPECT_EQ(board.timesLeftOtherMode, 2);
}

TEST_P(DecisiveWithSeed, ADungeonFightIsLostAndWonAndTheCampaignGoesOn) {
    StartSeeded(1, 1010);
    // Picks the dungeon of 1010, 1020 or 1030 by the seed.
    Rules().PVE->NowPveMapData = &Rules().PVE->PVEMapDatas.At(1010 + GetParam() % 3 * 10);
    EnterDungeon();
    ASSERT_FALSE(FightItOut());
    Fight().OnMapEnd();
    ExpectCampaignToGoOn();

    SetHeroLevel(50);
    EnterDungeon();
    ASSERT_TRUE(FightItOut());
    Game().SetHeroToMapEndPos();
    ExpectCampaignToGoOn();
}

TEST_P(DecisiveWithSeed, ALadderFightIsLostAndWonAndTheCampaignGoesOn) {
    StartSeeded(20, 1010);
    for (const bool isWin : {false, true}) {
        EnterLadder();
        // Rivals and heroes are both level 20, so this factor decides the fight: five times the
        // attributes beat the team, 0.3 times lose to it.
        Rules().PVP->AIAttrRate = isWin ? 0.3f : 5;
        for (const auto& rival : Rules().PVP->AIHeros) rival->Level = 20;
        MapManager::Ins()->ShowMap(3001 + GetParam() % 5);
        EXPECT_EQ(FightItOut(), isWin);
        // EnterLadder set the count to 0, so one fight must count exactly once, won or lost.
        EXPECT_EQ(Rules().PVP->TodayEnterPVPTimes(), 1);
        Rules().PVP->OnGameExit();
        ExpectCampaignToGoOn();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DecisiveWithSeed, ::testing::Range(0, 10));

// Shares the seeding but has a suite of its own, so that it runs with five seeds instead of ten.
class FirstBoss : public DecisiveWithSeed {};

TEST_P(FirstBoss, FallsToALoneNewSoldier) {
    Random::Seed(GetParam());
    Start({1001}, 1003);
    MeetBoss();
    EXPECT_TRUE(FightItOut());
}

TEST_P(FirstBoss, OfTheDungeonFallsToTheWeakestTeam) {
    StartSeeded(1, 1010);
    EnterDungeon();
    EXPECT_TRUE(FightItOut());
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstBoss, ::testing::Range(0, 5));

TEST_F(Decisive, AWinAfterTheOneReliveMovesPastTheBoss) {
    Start({1001}, 1007);
    Object listener;
    int dropLevel = 0;
    // Registered before the fight, since the event is sent at the moment of the win.
    GameManager::EventFightBossWin.Register(&listener, [&](const EventArgs& args) { dropLevel = args.Get<int>(0); });
    MeetBoss();
    Kill(Fight().MyTeam);
    // The loss alone does not throw the player back: the level stays at the boss until the player
    // gives up or tries again.
    EXPECT_EQ(Game().NowMapLevel(), 1008);
    Game().FightBossLoseRelive();
    ASSERT_TRUE(Ally().health->IsAlive());
    Kill(Fight().EnemyTeam);
    EXPECT_EQ(Game().NowMapLevel(), 1009);
    // The event must name the level reached by the win, 1009, and not that of the boss.
    EXPECT_EQ(dropLevel, Game().NowMapData().MapLevel);
}

TEST_F(Decisive, ABossFightHasOneRelive) {
    Start({1001}, 1007);
    MeetBoss();
    // The first round uses up the relive, so the call in the second must leave the hero dead.
    for (int loss = 0; loss < 2; ++loss) {
        Kill(Fight().MyTeam);
        Game().FightBossLoseRelive();
    }
    EXPECT_FALSE(Ally().health->IsAlive());
}

TEST_F(Decisive, TheEndMarkerCannotAbortAFight) {
    Start({1001}, 1007);
    for (const GameMode mode : {GameMode::Boss, GameMode::Pve}) {
        Game().CreateGame(mode);
        AwaitMap();
        AwaitWave();
        Freeze();
        Ally().move->InitNowPos(Map().EndPos);
        RunFor(1);
        // Calls the end of the map directly as well, in case the hero's position alone did not set
        // it off.
        Fight().OnMapEnd();
        ASSERT_EQ(Game().Mode, mode);
        Kill(Fight().EnemyTeam);
        Game().SetHeroToMapEndPos();
        // After the win the same marker does its work and leads back to the campaign.
        ExpectCampaignToGoOn();
    }
}

TEST_F(Decisive, TheDungeonsClockEndsATryOnceAndEveryReliveRestartsIt) {
    Start({1001}, 1010);
    EnterDungeon();
    const int tries = Rules().PVE->FreeChallengeNum;
    Foe().health->SetHP(Foe().health->MaxHP / 2);
    // The second round shows that a relive restarts the clock in full: the fight again lasts past
    // 29.5 seconds and is over by 31.5. Freeze is repeated since the relive sets the fighters
    // going again.
    for (int used = 1; used <= 2; ++used) {
        Freeze();
        RunFor(29.5f);
        EXPECT_FALSE(Fight().IsGameEnd);
        RunFor(2);
        EXPECT_EQ(Rules().PVE->FreeChallengeNum, tries - used);
        // The boss was put at half its health, and that share is kept for the next try.
        EXPECT_NEAR(Rules().PVE->ResidualBossHP, 0.5, 0.01);
        // A shot that was still in the air.
        Foe().health->RealDamage(Ally(), Foe().health->MaxHP);
        ASSERT_TRUE(Foe().health->IsAlive());
        Game().FightBossLoseRelive();
        ASSERT_TRUE(Ally().health->IsAlive());
    }
}

TEST_F(Decisive, AWoundedDungeonBossStartsWithItsShareButNeverDead) {
    Start({1001}, 1010);
    Rules().PVE->ResidualBossHP = 0.25f;
    EnterDungeon();
    RunFrames(2);
    EXPECT_EQ(Foe().health->HP, Foe().health->MaxHP / 4);
    EXPECT_NEAR(Foe().health->hudBar->TargetHpFillAmount, 0.25, 0.01);
    Rules().PVE->ResidualBossHP = 0;
    EnterDungeon();
    // A share of zero would bring in a dead boss and a fight already won, so at least 1 point of
    // health is left.
    EXPECT_EQ(Foe().health->HP, 1);
}

TEST_F(Decisive, ReapplyingAttributesKeepsTheLevelsFactorsAndTheBarsShare) {
    Start({1001}, 1043);
    MeetBoss();
    Freeze();
    RunFrames(2);
    const Attr scaled = Foe().FightAttr;
    // Without a level factor in play the comparisons below would prove nothing.
    ASSERT_NE(scaled, Foe().HeroInfo->NowAttr);
    Foe().health->RealDamage(Ally(), scaled.HP / 2);
    // Changing the speed applies the attributes again, which must neither lose the factor nor
    // apply it twice. Only the movement speed may differ, by the factor of 2.
    Game().SpeedUp(2);
    EXPECT_EQ(Foe().attack->Attack, scaled.Attack);
    EXPECT_EQ(Foe().health->Armor, scaled.Armor);
    EXPECT_EQ(Foe().health->MaxHP, scaled.HP);
    EXPECT_EQ(Foe().move->Speed, 2 * scaled.MoveSpeed);
    EXPECT_NEAR(Foe().health->hudBar->TargetHpFillAmount, 0.5, 0.01);
}

TEST_F(Decisive, ARosterChangeKeepsTheLaddersFactorAndBuff) {
    StartTeam(10, 1010);
    // An AddValue of 1 adds the whole attack once, which makes the factor of 2 expected below.
    const PVPBuff buff{.BuffType = PVPBuffType::AddAttack, .AddValue = 1};
    Rules().PVP->NowBuff = &buff;
    EnterLadder();
    Rules().PVP->AIAttrRate = 3;
    AwaitMap();
    GameModule::HeroInfoChanged.Trigger();
    const int attack = Ally().HeroInfo->NowAttr.Attack;
    EXPECT_EQ(Ally().attack->Attack, 2 * attack);
    EXPECT_EQ(Foe().attack->Attack, 3 * attack);
    // The fifth rival must still stand on its spawn cell, so applying the attributes did not move
    // it.
    EXPECT_EQ(Foe(4).move->NowPos, Map().EnemyBornPos.front());

    Rules().PVP->OnGameExit();
    EXPECT_EQ(Ally().attack->Attack, attack);
}

TEST_F(Decisive, LadderRivalsStartAtTheirScaledFullHealth) {
    StartTeam(10, 1010);
    // One factor that rarely gives a whole number, one above 1 and one below. A rival whose health
    // was filled before scaling would show too little at 3 and too much at 0.5.
    for (const float rate : {0.648f, 3.0f, 0.5f}) {
        SCOPED_TRACE(rate);
        EnterLadder();
        Rules().PVP->AIAttrRate = rate;
        AwaitMap();
        const auto& rivals = Fight().EnemyTeam.Members;
        ASSERT_FALSE(rivals.empty());
        for (std::size_t i = 0; i < rivals.size(); ++i) {
            // Rounded down: 1001 points at a factor of 0.5 give 500.
            const int scaled = static_cast<int>(std::floor(Rules().PVP->AITempInfos.at(i)->NowAttr.HP * rate));
            EXPECT_EQ(Foe(i).health->MaxHP, scaled);
            EXPECT_EQ(Foe(i).health->HP, scaled);
            EXPECT_NEAR(Foe(i).health->hudBar->TargetHpFillAmount, 1, 0.01);
        }
        Rules().PVP->OnGameExit();
    }
}

}  // namespace
}  // namespace twofold
