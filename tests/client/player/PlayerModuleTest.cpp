/*
 * Exercises the player's balances, the change of day, the time spent offline and the reward videos
 * through the Player module on a simulated clock. Most tests change a value, end the session with
 * Restart or with Kill and Start, and then read the value back, so they check what was stored as
 * well as what was in memory. MoveClock jumps the time without running the game, while RunFor lets
 * the game run, which is when a running game notices a new day and keeps its saved times current.
 * Prompts and videos are observed through the shared dialogs and video fakes.
 */
#include <climits>
#include <cmath>
#include <functional>

#include "foundation/util/SUtility.h"
#include "support/client/ClientTest.h"

namespace twofold {
namespace {

class PlayerModuleTest : public ClientTest {
protected:
    // With 5 activity points spent today: a restart the same day keeps them, and one a day later begins a new day.
    void ExpectTheSameDayAfterARestartAndANewOneADayLater() {
        Restart();
        EXPECT_FALSE(Player().StartedOnNewDay());
        EXPECT_EQ(Player().ActivityPoints(), 5);

        MoveClock(kDay);
        Restart();
        EXPECT_TRUE(Player().StartedOnNewDay());
        EXPECT_EQ(Player().ActivityPoints(), 0);
    }
};

using Texts = std::vector<std::string>;

// Each refused amount lies just above the starting balance: 1500 coins, 30 diamonds, 100 pots, 300
// badges and 5 skill points. A refusal must leave the balance alone and raise no refresh event.
TEST_F(PlayerModuleTest, ChargesUpToTheBalanceAndRefusesBeyond) {
    EventCounter refreshes(PlayerModule::EventOnRefreshCoinDiamondPot);
    EXPECT_FALSE(Player().UseCoin(1500.5));
    EXPECT_FALSE(Player().UseDiamond(31));
    EXPECT_EQ(dialogs->tips, (Texts{"Gold is not enough", "Diamond is not enough"}));
    EXPECT_FALSE(Player().UsePot(101));
    EXPECT_FALSE(Player().UseWarriorBadges(301));
    EXPECT_FALSE(Player().UseCurrencyByType(CurrencyType::Ads, 1));
    EXPECT_FALSE(Player().UseSkillPoint(6));
    EXPECT_EQ(dialogs->shown, Texts{"SkillPoint"});
    EXPECT_EQ(refreshes.count, 0);

    EXPECT_TRUE(Player().UseCoin(1500));
    // The fraction is dropped from a diamond price: 10.9 takes 10, which leaves the 20 checked
    // after the restart.
    EXPECT_TRUE(Player().UseCurrencyByType(CurrencyType::Diamond, 10.9));
    EXPECT_TRUE(Player().UseCurrencyByType(4, 100));
    EXPECT_EQ(refreshes.count, 3);
    Restart();
    EXPECT_EQ(Player().Coin(), 0);
    EXPECT_EQ(Player().Diamond(), 20);
    EXPECT_EQ(Player().Pot(), 0);
}

TEST_F(PlayerModuleTest, BalancesNeitherOverflowNorGoNegative) {
    EXPECT_FALSE(Player().UseDiamond(-5));
    // NAN compares false with everything, so a plain check for a price above the balance would let
    // it through.
    EXPECT_FALSE(Player().UseCoin(NAN));
    // Sums are held at the limits of each balance: 30 + INT_MAX stays at INT_MAX, 100 - 500 stops
    // at 0, and badges stop at 999.
    Player().AddDiamond(INT_MAX, false);
    Player().AddPot(-500, false);
    Player().AddWarriorBadges(INT_MAX);
    Player().AddCoin(INFINITY, false);
    Restart();
    EXPECT_EQ(Player().Diamond(), INT_MAX);
    EXPECT_EQ(Player().Pot(), 0);
    EXPECT_EQ(Player().WarriorBadges(), 999);
    EXPECT_GT(Player().Coin(), 1e299);
}

TEST_F(PlayerModuleTest, SkillPointsStopAtThirtyWithoutAToast) {
    Player().SetSkillPoints(28);
    Player().AddSkillPoint(1, true);
    // 29 + 3 would be 32, so the total is cut to 30 and no toast appears; the single tip belongs
    // to the earlier step from 28 to 29.
    Player().AddSkillPoint(3, true);
    EXPECT_EQ(Player().SkillPoints(), 30);
    EXPECT_EQ(dialogs->tips.size(), 1u);
}

TEST_F(PlayerModuleTest, MilestonesFireOnExactTotals) {
    EventCounter thirty(GameModule::DailyBoxTo30);
    Player().SetActivityPoints(25);
    // 25 + 10 jumps from below 30 to 35 and fires nothing, whereas 20 + 10 lands on 30 and does.
    Player().AddActivityPoints(10);
    EXPECT_EQ(thirty.count, 0);
    Player().SetActivityPoints(20);
    Player().AddActivityPoints(10);
    EXPECT_EQ(thirty.count, 1);
}

TEST_F(PlayerModuleTest, ANewDayStartsOnceEvenIfTheGameIsKilled) {
    Player().AddActivityPoints(10);
    Player().SetIsDoubleBtnClicked(true);
    Player().SetDoubleActivity(10);
    EventCounter days(PlayerModule::EventOnTomorrow);
    RunFor(3);
    EXPECT_EQ(days.count, 0);

    MoveClock(kDay);
    RunFor(3);
    EXPECT_EQ(days.count, 1);
    EXPECT_EQ(Player().ActivityPoints(), 0);
    EXPECT_EQ(Player().DoubleActivity(), 5);
    // The default of true makes a missing key fail here, so the reset must really have written
    // false.
    EXPECT_FALSE(PlayerPrefsAES::GetBool("IsDoubleBtnClicked", true));

    Player().AddActivityPoints(5);
    ExpectTheSameDayAfterARestartAndANewOneADayLater();
}

TEST_F(PlayerModuleTest, ADayThatHasBegunNeverBeginsAgainWhateverTheClockDid) {
    const struct {
        const char* what;
        std::function<void()> save;
    } ends[] = {
        {"a pause",
         [this] {
             engine->SetPaused(true);
             engine->SetPaused(false);
         }},
        {"a quit", [this] { engine->Quit(); }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.what);
        Player().AddActivityPoints(5);
        // Read before the clock goes back, because the save below happens a day earlier and must
        // not replace this stamp with the end of that earlier day.
        const std::int64_t endOfToday = SUtility::Stamp_Today_23_59_59();
        MoveClock(-kDay);
        end.save();
        EXPECT_EQ(PlayerPrefsAES::GetLong("TodayTime235959"), endOfToday);
        // The clock returns to the day already begun, so the first restart in the helper must keep
        // the 5 points. The helper then leaves a new day with 0 points, ready for the next case.
        MoveClock(kDay);
        ExpectTheSameDayAfterARestartAndANewOneADayLater();
    }
}

TEST_F(PlayerModuleTest, TheFirstLoginDayIsRemembered) {
    EXPECT_TRUE(Player().IsFirstLoginDay());
    MoveClock(kDay);
    Restart();
    EXPECT_FALSE(Player().IsFirstLoginDay());
}

TEST_F(PlayerModuleTest, OfflineTimeLiesBetweenNothingAndADay) {
    EXPECT_EQ(Player().GetOfflineTime(), 0);
    // Saving stamps the moment from which time away is counted; before it there is nothing to
    // count. The last clock move leaves now before that stamp, and the negative difference becomes
    // 0.
    Player().ToJsonValue();
    MoveClock(700);
    EXPECT_EQ(Player().GetOfflineTime(), 700);
    MoveClock(2 * kDay);
    EXPECT_EQ(Player().GetOfflineTime(), kDay);
    MoveClock(-3 * kDay);
    EXPECT_EQ(Player().GetOfflineTime(), 0);
}

TEST_F(PlayerModuleTest, AKilledGameIsAwayFromTheLastSecondThatItRan) {
    Player().ToJsonValue();
    // The stamp has to follow the running game, otherwise these 30 seconds would count as time
    // away and the result would be 730.
    RunFor(30);
    Kill();
    MoveClock(700);
    Start();
    EXPECT_NEAR(Player().GetOfflineTime(), 700, 1);
}

// The board offers the reward a moment after the start; until the player answers, the offer outlives every end.
TEST_F(PlayerModuleTest, AnOpenOfflineOfferCarriesItsTimeAwayIntoTheNextStart) {
    enum class Answer { None, Taken, TurnedDown };
    const struct {
        const char* what;
        double awayFirst;
        Answer answer;
        float played;
        double awayAfterKill;
        double expected;
    } cases[] = {
        {"killed, then away again", 7200, Answer::None, 30, 600, 7800},
        {"killed within its first second", 7200, Answer::None, 0, 600, 7800},
        {"the clock put back", 7200, Answer::None, 30, -3600, 7200},
        {"at most a day", 80000, Answer::None, 30, 20000, kDay},
        {"taken before the kill", 7200, Answer::Taken, 30, 700, 700},
        {"turned down before the kill", 7200, Answer::TurnedDown, 30, 0, 0},
    };
    // An unanswered offer adds up the absences but not the time played: 7200 + 600 = 7800. A clock
    // put back adds nothing, and 80000 + 20000 is cut to one day.
    for (const auto& run : cases) {
        SCOPED_TRACE(run.what);
        Player().ToJsonValue();
        MoveClock(run.awayFirst);
        Restart();
        // Taking the reward restarts the count from now before the offer is dropped, so only the
        // 700 seconds after the kill remain.
        if (run.answer == Answer::Taken) Player().SetOfflineTime(SUtility::Stamp_NowDateTime());
        if (run.answer != Answer::None) Player().DropOfflineOffer();
        RunFor(run.played);
        Kill();
        MoveClock(run.awayAfterKill);
        Start();
        EXPECT_NEAR(Player().GetOfflineTime(), run.expected, 2);
        // Without this the open offer would carry its time into the next case.
        Player().DropOfflineOffer();
    }
}

TEST_F(PlayerModuleTest, AKilledGameGetsBackASecondOfItsBoostsAtTheMost) {
    Game().RestoreBoosts();
    Game().AddSpeedTime(1);
    // The remaining boost time must be saved while the game runs, since Kill comes without
    // warning; up to one second of use may be lost.
    RunFor(5.5);
    Kill();
    Start();
    Game().RestoreBoosts();
    EXPECT_NEAR(Game().DoubleSpeedTime(), GameModule::DOUBLESPEED_TIME - 5.5, 1);
}

TEST_F(PlayerModuleTest, RewardsFollowTheCampaignLevel) {
    EXPECT_EQ(Player().GetOfflineReward(600), 30);
    EXPECT_EQ(Player().Coin(), 1500);
    Player().AdsGetOfflineReward();
    EXPECT_EQ(Player().Coin(), 1620);
    EXPECT_EQ(dialogs->tips, Texts{"Get Gold x120"});
    Game().SetNowMapLevel(1003);
    EXPECT_EQ(Player().GetAddCoinReward(), 600);
}

// A second request before the first video has answered, from the same button or another, plays no video.
TEST_F(PlayerModuleTest, AVideoReportsAFrameAfterItEndsAndOnlyOnePlaysAtATime) {
    std::vector<bool> results;
    const auto record = [&](bool watched) { results.push_back(watched); };
    Player().ShowVideo(record);
    Player().ShowVideo(record);
    // The second request is told false at once, before the first has reported, so the answers do
    // not come in the order of the requests.
    EXPECT_EQ(results, std::vector{false});
    RunFrames(2);
    EXPECT_EQ(results, (std::vector{false, true}));
    video->watched = false;
    Player().ShowVideo(record);
    RunFrames(2);
    EXPECT_EQ(results, (std::vector{false, true, false}));
    EXPECT_EQ(video->placements, (Texts{"defaule", "defaule"}));

    video->ready = false;
    Player().ShowVideo(record);
    EXPECT_EQ(results, (std::vector{false, true, false, false}));
    EXPECT_EQ(dialogs->tips, Texts{"Ad is not ready"});
}

}  // namespace
}  // namespace twofold
