/*
 * Checks the boss fights: what a win or a loss stores, the reward cards, the daily tries and the
 * steps between levels and chapters. PVEFinish is the centre, as it spends a try, keeps the boss's
 * health after a loss, and moves the level on and deals six cards after a win. Restart then shows
 * which of this was saved.
 */
#include "client/pve/PVEModule.h"

#include "support/client/ClientTest.h"

namespace twofold {
namespace {

using PVEModuleTest = ClientTest;

TEST_F(PVEModuleTest, ALossKeepsTheBossWoundedAndAWinMovesOn) {
    PVE().PVEStart();
    EXPECT_EQ(battle->mode, GameMode::Pve);
    battle->bossHPShare = 0.25f;
    PVE().PVEFinish(false);
    Restart();
    EXPECT_EQ(PVE().ResidualBossHP, 0.25f);
    EXPECT_EQ(PVE().NowPveMapData->LevelID, 1001);

    PVE().PVEFinish(true);
    PVE().OnPVEExit();
    Restart();
    EXPECT_EQ(PVE().ResidualBossHP, 1);
    EXPECT_EQ(PVE().NowPveMapData->LevelID, 1002);
    // The day starts with three tries, and the loss and the win have each taken one.
    EXPECT_EQ(PVE().FreeChallengeNum, 1);
    EXPECT_EQ(dialogs->shown, (std::vector<std::string>{"PVEFightBoard", "PVELose", "PVEWin", "Board"}));

    // Eight wins would lead from 1002 to 1010, but the table ends at 1006. The tries stop at 0
    // instead of turning negative.
    for (int win = 0; win < 8; ++win) PVE().PVEFinish(true);
    EXPECT_EQ(PVE().NowPveMapData->LevelID, 1006);
    EXPECT_EQ(PVE().FreeChallengeNum, 0);
}

TEST_F(PVEModuleTest, EachCardPaysWhatItShowsOnce) {
    std::map<PVERewardType, int> dealt;
    for (int win = 0; win < 50; ++win) {
        PVE().PVEFinish(true);
        ASSERT_EQ(PVE().ListPveRewards.size(), 6u);
        // A new deal must clear the flag that the previous round left set.
        EXPECT_FALSE(PVE().IsFlipped);
        for (const auto& card : PVE().ListPveRewards) {
            const double wealth = Player().Coin() + Player().Diamond();
            card->GetReward();
            // The second claim must add nothing, so the wealth grows by Num once and not twice.
            card->GetReward();
            EXPECT_NEAR(Player().Coin() + Player().Diamond() - wealth, card->Num, 1e-6);
            ++dealt[card->RewardType];
            if (card->RewardType == PVERewardType::Equip) {
                EXPECT_GE(card->EquipInfo->GradeLevel, 2);
                EXPECT_EQ(card->EquipInfo->EquipLevel, PVE().NowPveMapData->BossLevel);
            } else if (card->RewardType == PVERewardType::Coin) {
                EXPECT_NEAR(card->Num, 300, 60.1);
            } else {
                EXPECT_TRUE(card->Num == 5 || card->Num == 10) << card->Num;
            }
        }
        EXPECT_TRUE(PVE().IsFlipped);
    }
    // One item for each equipment card shows that the repeated claim gave no second one. Of the
    // 300 cards about 30 are diamonds and 120 coins, which leaves about 150 for equipment.
    EXPECT_EQ(std::ssize(Bag().Bags()), dealt[PVERewardType::Equip]);
    EXPECT_NEAR(dealt[PVERewardType::Diamond], 30, 20);
    EXPECT_NEAR(dealt[PVERewardType::Coin], 120, 30);
}

TEST_F(PVEModuleTest, TriesComeBackOnceADayWhetherTheGameRunsOrNot) {
    for (const bool whileRunning : {true, false}) {
        PVE().PVEFinish(false);
        Restart();
        EXPECT_EQ(PVE().FreeChallengeNum, 2);

        if (!whileRunning) Kill();
        MoveClock(kDay);
        whileRunning ? RunFor(3) : Start();
        EXPECT_EQ(PVE().FreeChallengeNum, 3);
    }
    // A try spent after the refill must still be missing after a restart on the same day, so the
    // refill has to remember its day.
    PVE().PVEFinish(false);
    Restart();
    EXPECT_EQ(PVE().FreeChallengeNum, 2);
}

TEST_F(PVEModuleTest, ASavedLevelThatTheTableLacksFallsBackToTheNearest) {
    // 1040 lies above the last level and -5 below the first, so both ends of the table are tried.
    for (const auto& [saved, level] : {std::pair{1040, 1006}, {-5, 1001}}) {
        PlayerPrefsAES::SetInt("NowPveMapData", saved);
        Restart();
        EXPECT_EQ(PVE().NowPveMapData->LevelID, level);
    }
}

TEST_F(PVEModuleTest, KnowsTheChaptersAroundTheCurrentOne) {
    EXPECT_EQ(PVE().NowPveMapData->PrevChapter(), nullptr);
    EXPECT_EQ(PVE().NowPveMapData->PrevLevel(), PVE().NowPveMapData);
    // A chapter spans two levels here. NextChapter gives the first level of the following one,
    // 1001 to 1003, while PrevChapter gives the last level of the one before, 1004 to 1002.
    EXPECT_EQ(PVE().NowPveMapData->NextChapter()->LevelID, 1003);
    PVE().NowPveMapData = &PVE().PVEMapDatas.At(1004);
    EXPECT_EQ(PVE().NowPveMapData->PrevChapter()->LevelID, 1002);
    EXPECT_EQ(PVE().PVEMapDatas.At(1005).NextChapter(), nullptr);

    using enum ChapterState;
    // Chapters count from 1, so indexes 0 and 4 lie outside the three chapters. Level 1004 is in
    // chapter 2, which puts 1 behind the player and 3 ahead.
    int index = 0;
    for (const ChapterState state : {None, Pass, Now, Lock, None}) EXPECT_EQ(PVE().ChapterState(index++), state);
}

}  // namespace
}  // namespace twofold
