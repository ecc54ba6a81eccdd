/*
 * Checks the prize draws and the free offers that are limited per day, against the test tables and
 * the video fake. Lottery picks prizes by weight, GetReward turns them into items in the bag, and
 * the counters of used offers survive a restart but not a new day. Random results are checked over
 * many draws with a tolerance.
 */
#include "client/prize/PrizeModule.h"

#include <set>

#include "engine/assets/ContentError.h"
#include "support/client/ClientTest.h"

namespace twofold {
namespace {

class PrizeModuleTest : public ClientTest {
protected:
    // The diamonds that one request for the free ones brings.
    int AskForDiamonds() {
        const int before = Player().Diamond();
        Prize().GetDiamondbyADS([this](bool) { ++answers; });
        // The video reports a frame after it ends, so the diamonds are not there until the frames
        // have run.
        RunFrames(2);
        return Player().Diamond() - before;
    }

    int answers = 0;
};

TEST_F(PrizeModuleTest, DrawsFollowTheWeights) {
    // With 3000 draws the standard deviation of a 0.6 share is about 0.009, so a tolerance of 0.04
    // makes a chance failure very rare.
    constexpr int kDraws = 3000;
    std::map<int, double> shares;
    for (int draw = 0; draw < kDraws; ++draw) shares[Prize().Lottery(LotteryType::NomalOnce).at(0).ID] += 1.0 / kDraws;
    EXPECT_NEAR(shares[1], 0.6, 0.04);
    EXPECT_NEAR(shares[2], 0.3, 0.04);
    EXPECT_NEAR(shares[3], 0.1, 0.03);
    EXPECT_EQ(Prize().LotteryTimes(), kDraws);
}

TEST_F(PrizeModuleTest, ATenDrawEndsWithTheTopGradeAndFillsTheBagNearTheMapsLevel) {
    EventCounter draws(PrizeModule::LotteryEvent);
    Game().SetNowMapLevel(1002);
    std::set<int> levels;
    for (int round = 0; round < 10; ++round) {
        const bool paid = round % 2 == 0;
        const auto prizes = Prize().Lottery(paid ? LotteryType::AdsandDiamondTen : LotteryType::NomalTen);
        const EquipList items = Prize().GetReward(prizes);
        ASSERT_EQ(items.size(), 10u);
        EXPECT_EQ(items.back()->GradeLevel, 4);
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(prizes[i].PoolType, paid ? PoolType::ADandDiamond : PoolType::Normal);
            EXPECT_EQ(items[i]->GradeLevel, prizes[i].GradeLevel);
            levels.insert(items[i]->EquipLevel);
        }
    }
    EXPECT_EQ(levels, (std::set{1, 2, 3, 4, 5}));
    // A type outside the enum draws nothing and raises no event, which leaves the count at one for
    // each of the ten rounds.
    EXPECT_TRUE(Prize().Lottery(static_cast<LotteryType>(7)).empty());
    EXPECT_EQ(draws.count, 10);
    Restart();
    EXPECT_EQ(Bag().Bags().size(), 100u);
}

TEST_F(PrizeModuleTest, FreeDiamondsDoubleFiveTimesADay) {
    video->watched = false;
    EXPECT_EQ(AskForDiamonds(), 0);
    video->watched = true;
    // The video left unwatched above did not use up a step, so the row still starts at 5. It and
    // the five paid requests make up the six answers.
    for (const int expected : {5, 10, 20, 40, 80, 0}) EXPECT_EQ(AskForDiamonds(), expected);
    EXPECT_EQ(answers, 6) << "the refused request is not answered";

    video->ready = false;
    Guide().PrizeGuide->CheckGuide();
    // The doubling simply goes on past the daily five: 80 becomes 160.
    EXPECT_EQ(AskForDiamonds(), 160) << "a tutorial needs neither a video nor an offer left";
}

TEST_F(PrizeModuleTest, CountersResetOnceADayWhetherTheGameRunsOrNot) {
    for (const bool whileRunning : {true, false}) {
        AskForDiamonds();
        // Three uses are allowed a day and the fourth is refused; the restart that follows must
        // not give them back.
        for (const bool expected : {true, true, true, false}) EXPECT_EQ(Prize().UseVideoTen(), expected);
        Restart();
        EXPECT_FALSE(Prize().CanUseVideoTen());

        if (!whileRunning) Kill();
        MoveClock(kDay);
        whileRunning ? RunFor(3) : Start();
        EXPECT_EQ(Prize().UseVideoTenTimes(), 0);
        EXPECT_EQ(Prize().UseCardDiamondTimes(), 0);
    }
}

TEST_F(PrizeModuleTest, APoolThatCannotGiveTheTopGradeIsATableError) {
    // Pool 2 does hold a row of grade 4, but with a probability of 0 it can never be drawn, so the
    // table is rejected at the start.
    tables["PrizeRare"] = MakeTable({"ID", "GradeLevel", "Probability", "PoolId"},
                                    {JArray{1, 4, 10, 1}, JArray{2, 3, 10, 2}, JArray{3, 4, 0, 2}});
    EXPECT_THROW(Restart(), ContentError);
}

}  // namespace
}  // namespace twofold
