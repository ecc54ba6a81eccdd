/*
 * Checks how skills climb through levels and ranks, and which numbers and texts follow from them.
 */
#include "support/client/ClientTest.h"

namespace twofold {
namespace {

using SkillModuleTest = ClientTest;

constexpr int kSlash = 101;

TEST_F(SkillModuleTest, LevelsAndRanksTakeTurnsUpToTheTop) {
    EventCounter raises(GameModule::SkillLevelUp);
    for (int rank = 0; rank <= 4; ++rank) {
        EXPECT_FALSE(Skill().IsCanUpSkillRank(kSlash));
        while (Skill().IsCanUpSkillLevel(kSlash)) Skill().UpSkillLevel(kSlash, SkillModule::ADS_UP_LEVEL);
        // Each rank allows ten more levels, and only a skill at its cap can rise in rank: 10 at
        // rank 0, 50 at rank 4.
        EXPECT_EQ(Skill().DicSkillInfos.at(kSlash)->Level, rank * 10 + 10);
        EXPECT_EQ(Skill().IsSkillTopLevel(kSlash), rank == 4);
        if (Skill().IsCanUpSkillRank(kSlash)) Skill().UpSkillRank(kSlash);
    }
    // An advert raises three levels at most: 1 to 10 takes 3 calls, each later ten takes 4 (3 + 3
    // + 3 + 1), and the four rank rises count too.
    EXPECT_EQ(raises.count, 3 + 4 * 4 + 4);
    Restart();
    const SkillInfo& saved = *Skill().GetSkillsByGero(ProfessionType::Soldier).front();
    EXPECT_EQ(std::pair(saved.Level, saved.Rank), std::pair(50, 4));
}

TEST_F(SkillModuleTest, NumbersFollowLevelRankAndTransfer) {
    SkillInfo skill(&Game().SkillDatas.At(kSlash), 25, 2);
    skill.ApplyTransferAttr({kSlash, 20, 0});
    // This bonus names skill 102, so it must not change skill 101.
    skill.ApplyTransferAttr({102, 50, 0});
    EXPECT_EQ(skill.AttackParam(), 540);
    EXPECT_EQ(skill.Param1(), 27);
    EXPECT_EQ(skill.Param2(), 0);
    EXPECT_FLOAT_EQ(skill.CDTime(), 6.5f);
    EXPECT_EQ(skill.UpLevelCost(), 580);
    EXPECT_EQ(skill.UpRankCost(), 100);
    EXPECT_EQ(skill.InfoDetail(), "Slash Lv.25\nDeals 440% for 26s\nSlash Lv.26\nDeals 450% for 27s\n");
    skill.Level = 50;
    // At the top level there is no next one, so the text has a single part.
    EXPECT_EQ(skill.InfoDetail(), "Slash Lv.50\nDeals 790% for 51s\n");

    const SkillInfo& second = *Skill().DicSkillInfos.at(102);
    EXPECT_EQ(second.CDTime(), 0);
    EXPECT_FALSE(second.IsUnlock(HeroInfo(1004)));
    EXPECT_TRUE(second.IsUnlock(HeroInfo(1005)));
}

}  // namespace
}  // namespace twofold
