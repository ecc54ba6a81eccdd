/*
 * Checks the ladder matches from the choice of an opponent to the reward. InitMatch builds the
 * opponent, StartFight switches the battle over, GameEnd settles score, rank and diamonds, and
 * OnGameExit returns to the normal battle; the tests call them in that order. Others look at the
 * opponent's strength, which depends on the gap between the two scores, and at the daily fights
 * and the drift of the ladder. Random figures are checked against ranges over repeated draws.
 */
#include "client/pvp/PVPModule.h"

#include <algorithm>
#include <set>

#include "support/client/ClientTest.h"

namespace twofold {
namespace {

using PVPModuleTest = ClientTest;

TEST_F(PVPModuleTest, AFirstWinMovesScoreAndRankAndPays) {
    battle->speed = 2;
    PVP().InitMatch();
    EXPECT_EQ(PVP().AIScore, 1);
    PVP().StartFight();
    EXPECT_EQ(battle->mode, GameMode::Pvp);
    // A match runs at normal speed whatever the player had chosen, and the choice of 2 has to come
    // back on exit.
    EXPECT_EQ(battle->speed, 1);
    PVP().GameEnd(true);
    PVP().OnGameExit();
    EXPECT_EQ(battle->mode, GameMode::Normal);
    EXPECT_EQ(battle->speed, 2);
    EXPECT_EQ(dialogs->shown, (std::vector<std::string>{"PVPWin 9", "Board"}));

    Restart();
    // The win adds 9 to the score of 200 and 9 diamonds to the 30 at the start. The rank may climb
    // by at most 270 places from 30000.
    EXPECT_EQ(PVP().MyRankInfo.Score, 209);
    EXPECT_NEAR(PVP().RankIndex(), 30000 - 135, 135);
    EXPECT_EQ(Player().Diamond(), 39);
    EXPECT_EQ(PVP().LeftTimes(), 4);
    EXPECT_EQ(PVP().AllPVPTimes(), 1);
    EXPECT_FALSE(PVP().IsfirstLose());
}

TEST_F(PVPModuleTest, TheLadderHearsNewDaysUntilItIsDestroyed) {
    // The destroyed case has to come last, because nothing in the test brings the ladder back to
    // hearing new days. With 3 of 5 fights used, 2 left means that the new day was not heard.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        PVP().SetTodayEnterPVPTimes(3);
        if (destroyed) PVP().Destroy();
        MoveClock(kDay);
        RunFor(2);
        EXPECT_EQ(PVP().LeftTimes(), destroyed ? 2 : 5);
    }
}

TEST_F(PVPModuleTest, TheLadderLineCarriesTheSavedNameOrNone) {
    PVP().SetMyRankInfo();
    EXPECT_EQ(PVP().MyRankInfo.Name, "");
    Player().SetName("Ann");
    PVP().SetMyRankInfo();
    EXPECT_EQ(PVP().MyRankInfo.Name, "Ann");
}

TEST_F(PVPModuleTest, ALossToAWeakTeamCostsMuchAndPaysNothing) {
    PVP().InitMatch();
    PVP().StartFight();
    PVP().GameEnd(false);
    PVP().OnGameExit();
    // The opponent's score is 1 against the player's 200, and losing with such a lead costs 30
    // points.
    EXPECT_EQ(dialogs->shown.front(), "PVPLose -30");
    EXPECT_GE(PVP().RankIndex(), 30000);
    EXPECT_EQ(Player().Diamond(), 30);
    EXPECT_TRUE(PVP().IsfirstLose());
    EXPECT_EQ(battle->speed, 1);
}

TEST_F(PVPModuleTest, TheRankStopsAtOne) {
    PVP().SetRankIndex(2);
    for (int win = 0; win < 30; ++win) {
        // The opponent is set 300 points ahead again before each win, because the player's own
        // score rises with every round. From rank 2 the thirty wins would go far past 1 without a
        // floor.
        PVP().AIScore = PVP().MySocre() + 300;
        PVP().CalcScoreAndRank(true);
    }
    EXPECT_EQ(PlayerPrefsAES::GetInt("PVPRankIndex"), 1);
    // Several pairs stand on both sides of a boundary: rank 10 still earns 100 and rank 11 earns
    // 5; 9999 earns 2 and 10000 earns 1.
    for (const auto& [rank, rate] :
         {std::pair{1, 150}, {10, 100}, {11, 5}, {99, 4}, {100, 7}, {300, 3}, {9999, 2}, {10000, 1}}) {
        PVP().SetRankIndex(rank);
        EXPECT_EQ(PVP().GetRewardRate(), rate) << rank;
    }
}

TEST_F(PVPModuleTest, TheOpponentIsWeakerTheFurtherThePlayerLeads) {
    struct Case {
        int lead;
        float leastRate;
        float mostRate;
        int leastLevels;
        int mostLevels;
    };
    // At a score of 200 each figure is further multiplied by 0.9 to 1.
    for (const Case& test : {Case{199, 0.54f, 0.85f, 17, 23},
                             {11, 0.765f, 1.05f, 8, 9},
                             {-200, 1.17f, 1.5f, -30, -22},
                             {301, 0.9f, 1, 0, 0}}) {
        // A lead of 199 means an opponent at 1, and -200 means one at 400. The lead of 301 gets no
        // handicap: a rate of 1 before the further factor, and no levels.
        PVP().AIScore = 200 - test.lead;
        for (int draw = 0; draw < 50; ++draw) {
            PVP().GetAIAttrRate();
            // std::clamp returns its input unchanged just when it lies within the range, so
            // equality is the range check.
            EXPECT_EQ(std::clamp(PVP().AIAttrRate, test.leastRate, test.mostRate), PVP().AIAttrRate) << test.lead;
            EXPECT_EQ(std::clamp(PVP().AILevelRate, test.leastLevels, test.mostLevels), PVP().AILevelRate) << test.lead;
        }
    }
}

TEST_F(PVPModuleTest, TheOpponentCopiesTheRosterWithoutTouchingIt) {
    Game().AddHero(2040);
    Skill().UpSkillLevel(101, 9);
    Soldier().Equip(GiveItem(4, Attr(900, 0, 0, 0, 0, 0)), true);
    PVP().InitMatch();
    ASSERT_EQ(PVP().AIHeros.size(), 2u);
    EXPECT_EQ(PVP().AITempInfos, Game().HeroInfos);
    // The lead of 199 takes 17 to 23 levels off, so the opponent's level stops at 1 instead of
    // falling below it. The second hero starts from 40 and has room for the full deduction.
    EXPECT_EQ(PVP().AIHeros[0]->Level, 1);
    EXPECT_EQ(PVP().AIHeros[1]->Level, 40 - PVP().AILevelRate);
    EXPECT_EQ(PVP().AIHeros[0]->SkillInfos()[0]->Level, 1);
    // The player's own skill must keep the level 10 reached above, although the opponent's copy
    // was lowered to 1.
    EXPECT_EQ(Soldier().SkillInfos()[0]->Level, 10);
    EXPECT_GE(PVP().AIAttrRate, 5.4f) << "equipment has made the first hero's health ten times as much";

    const auto opponent = PVP().AIHeros;
    PVP().SetTodayEnterPVPTimes(5);
    // With all five fights used, InitMatch must leave the opponent as it is.
    PVP().InitMatch();
    EXPECT_EQ(PVP().AIHeros, opponent);
    PVP().AddPVPTime({});
    RunFrames(2);
    EXPECT_EQ(PVP().LeftTimes(), 1);
}

TEST_F(PVPModuleTest, TheLadderDriftsAndFightsComeBackOnceADay) {
    const std::vector<PVPRankInfo> ladder = PVP().PvpRankInfos;
    EXPECT_EQ(ladder.at(2).RankIndex, 3);
    EXPECT_EQ(ladder.at(2).FlagIndex, 2);
    PVP().SetTodayEnterPVPTimes(5);
    Restart();
    EXPECT_EQ(PVP().PvpRankInfos, ladder);
    EXPECT_FALSE(PVP().CanEnterPVP());

    MoveClock(kDay);
    RunFor(3);
    EXPECT_EQ(PVP().LeftTimes(), 5);
    // The restart kept the ladder unchanged, so this difference comes from the new day; the top
    // score may move by 10 at most.
    EXPECT_NE(PVP().PvpRankInfos, ladder);
    EXPECT_NEAR(PVP().PvpRankInfos.at(0).Score, ladder.at(0).Score, 10);
}

TEST_F(PVPModuleTest, EveryBuffCanBeDrawnAndRaisesItsOwnAttribute) {
    std::set<std::array<int, 3>> results;
    for (int draw = 0; draw < 50; ++draw) {
        PVP().GetRandomBuff();
        // The odd 101 shows that fractions are dropped: half more health is 151.5 and gives 151, a
        // quarter more attack is 126.25 and gives 126, a tenth more armor is 111.1 and gives 111.
        Attr attr(101, 101, 101, 0, 1, 1);
        PVP().NowBuff->Affect(attr);
        results.insert({attr.HP, attr.Attack, attr.Armor});
    }
    EXPECT_EQ(results, (std::set<std::array<int, 3>>{{151, 101, 101}, {101, 126, 101}, {101, 101, 111}}));
}

}  // namespace
}  // namespace twofold
