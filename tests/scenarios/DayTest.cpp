#include "client/prize/PrizeModule.h"
#include "client/pve/PVEModule.h"
#include "client/pvp/PVPModule.h"
#include "client/tasks/TaskModule.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "support/scenarios/ScenarioTest.h"

namespace twofold {
namespace {

constexpr int kDay = 24 * 60 * 60;

// The game is ended by a quit or a kill that follows a pause, both of which save the day's end.
class DayTest : public ScenarioTest, public ::testing::WithParamInterface<const char*> {
protected:
    static TaskInfo& FirstDailyTask() { return *Client::Ins()->Task->DailyTaskInfos.front(); }

    // Spends what a day gives: activity, the double, the dungeon's free tries, the lottery's free draws, the ladder's
    // fights and a daily task.
    static void UseUpTheDay() {
        Player().SetActivityPoints(30);
        Player().SetIsDoubleBtnClicked(true);
        Player().SetDoubleActivity(10);
        Client::Ins()->PVE->FreeChallengeNum = 0;
        PlayerPrefsAES::SetInt("FreeChallengeNum", 0);
        while (Client::Ins()->Prize->UseVideoTen()) continue;
        Client::Ins()->PVP->SetTodayEnterPVPTimes(PVPModule::TodayCanEnterPVPTimes);
        FirstDailyTask().SetProgress(FirstDailyTask().Data->Goal);
        FirstDailyTask().SetIsRewared(true);
    }

    static void ExpectDayUsedUp(bool usedUp) {
        EXPECT_EQ(Player().StartedOnNewDay(), !usedUp);
        EXPECT_EQ(Player().ActivityPoints(), usedUp ? 30 : 0);
        EXPECT_EQ(Player().IsDoubleBtnClicked(), usedUp);
        EXPECT_EQ(Player().DoubleActivity(), usedUp ? 10 : PlayerModule::kDefaultDoubleActivity);
        EXPECT_EQ(Client::Ins()->PVE->FreeChallengeNum, usedUp ? 0 : PVEModule::DAY_FREECHALLENGENUM);
        EXPECT_EQ(Client::Ins()->Prize->CanUseVideoTen(), !usedUp);
        EXPECT_EQ(Client::Ins()->PVP->CanEnterPVP(), !usedUp);
        EXPECT_EQ(FirstDailyTask().IsRewared(), usedUp);
    }
};

INSTANTIATE_TEST_SUITE_P(Day, DayTest, ::testing::Values("quit", "pause"));

TEST_P(DayTest, ADayThatHasBegunDoesNotBeginAgainAfterTheClockWentBack) {
    LaunchPastTutorials();
    UseUpTheDay();
    game->MoveClock(-kDay);
    game->Wait(2);
    if (GetParam() == std::string("quit")) {
        Quit();
        *options.engine.now += kDay;
    } else {
        game->SetPaused(true);
        game->SetPaused(false);
        game->MoveClock(kDay);
        game->Wait(2);
        Kill();
    }
    LaunchPastTutorials();
    ExpectDayUsedUp(true);

    Kill();
    *options.engine.now += kDay;
    LaunchPastTutorials();
    ExpectDayUsedUp(false);
}

}  // namespace
}  // namespace twofold
