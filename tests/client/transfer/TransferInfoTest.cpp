/*
 * Checks how transfer experience turns into a level and a progress bar, what a step costs and how
 * abilities are described.
 */
#include "support/client/ClientTest.h"

namespace twofold {
namespace {

using TransferInfoTest = ClientTest;

TEST_F(TransferInfoTest, LevelAndBarFollowTheExperience) {
    // Level n begins at 10 times n squared: 60 is 20 past the 40 of level 2, in a bar of 50. At
    // the top, level 10, the last bar stays full. Level 0 borrows the data row of level 1.
    const struct {
        int exp, level, filled, length;
    } cases[] = {{0, 0, 0, 30}, {10, 1, 0, 30}, {39, 1, 29, 30}, {60, 2, 20, 50}, {1000, 10, 190, 190}};
    for (const auto& expected : cases) {
        const TransferInfo path(ProfessionType::Arrow, 2, expected.exp);
        EXPECT_EQ(std::tuple(path.Level(), path.tempExp(), path.ToNextLvExp()),
                  std::tuple(expected.level, expected.filled, expected.length));
        EXPECT_EQ(path.Data()->ID, 2200 + std::max(expected.level, 1));
    }
}

TEST_F(TransferInfoTest, ExperienceNeedsABadgeAndRoomToGrow) {
    EventCounter changes(GameModule::HeroInfoChanged);
    TransferInfo path(ProfessionType::Soldier, 1, 980);
    Player().SetWarriorBadges(1);
    EXPECT_TRUE(path.AddExp());
    EXPECT_FALSE(path.AddExp());
    EXPECT_EQ(path.Exp(), 990);

    // The step from 990 to 1000 reaches the top, so the next one is refused and its badge is kept.
    Player().SetWarriorBadges(2);
    EXPECT_TRUE(path.AddExp());
    EXPECT_FALSE(path.AddExp());
    EXPECT_EQ(Player().WarriorBadges(), 1);
    EXPECT_EQ(changes.count, 2);
}

TEST_F(TransferInfoTest, ALockedAbilityIsDescribedAtItsUnlockLevel) {
    EXPECT_EQ(TransferInfo(ProfessionType::Soldier, 1, 40).GetAbilityDesc(),
              (std::vector<std::string>{"attack 2", "attack 3", "slash 5"}));
}

}  // namespace
}  // namespace twofold
