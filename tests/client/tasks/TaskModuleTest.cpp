/*
 * Checks the tasks and the notification dots that announce them. Game events advance a task, a
 * reached goal turns its mark on, and marks pass their state up to the parent marks that the menu
 * shows. Progress and claims are stored, so the tests restart between steps, and a new day clears
 * the daily part either at a start or in a running game. Main tasks follow the campaign level
 * instead, and can be evaluated only while the battle is running.
 */
#include "client/tasks/TaskModule.h"

#include "engine/core/Log.h"
#include "support/client/ClientTest.h"

namespace twofold {
namespace {

TEST(NotifyMark, AParentIsOnWhileAnyChildIs) {
    struct Dot : Object {};
    NotifyMark root;
    NotifyMark first;
    NotifyMark second;
    first.ChangeNotify(true);
    first.SetParentNotify(root);
    // Setting the same parent twice must not count the child twice, or root could stay on after
    // both children have gone off.
    first.SetParentNotify(root);
    second.SetParentNotify(root);

    Dot dot;
    std::vector<bool> heard;
    root.AddOnChange(&dot, [&](bool on) { heard.push_back(on); });
    second.ChangeNotify(true);
    second.ChangeNotify(true);
    // The second child is still on, so root must not change and the listener hears nothing.
    first.ChangeNotify(false);
    EXPECT_EQ(heard, std::vector{true});
    second.ChangeNotify(false);
    root.RemoveOnChange(&dot);
    // This turns root on again, but the removed listener must not hear it.
    first.ChangeNotify(true);
    EXPECT_EQ(heard, (std::vector{true, false}));
}

class TaskModuleTest : public ClientTest {
protected:
    // The accessors look the task up on every call, so a test can use them on both sides of a
    // restart without holding a reference to an old task.
    static DailyTaskInfo& Watch() { return *Task().DailyTaskInfos.at(0); }
    static DailyTaskInfo& TrainTwice() { return *Task().DailyTaskInfos.at(1); }
    static ActivityTaskInfo& TrainOnce() { return *Task().ActivityTaskInfos.at(0); }
    static ActivityBoxTaskInfo& Box(int index) { return *Task().DailyBoxTaskInfos.at(index); }

    // Makes progress on one task, claims another and doubles the activity, then moves the clock to the next day.
    void PlayADay() {
        // Two events are enough to complete TrainTwice, so its dot is on when the day ends and the
        // reset has something to clear.
        GameModule::SkillLevelUp.Trigger();
        GameModule::SkillLevelUp.Trigger();
        PlayerModule::PushWatchAD.Trigger();
        Watch().GetReward();
        Player().SetIsDoubleBtnClicked(true);
        MoveClock(kDay);
    }
    static void ExpectAFreshDay() {
        EXPECT_EQ(TrainTwice().Progress(), 0);
        EXPECT_FALSE(Watch().IsRewared());
        EXPECT_FALSE(TrainTwice().NotifyMark);
        EXPECT_FALSE(Player().IsDoubleBtnClicked());
    }
};

TEST_F(TaskModuleTest, ADailyTaskCountsItsEventAndPaysOnceAcrossRestarts) {
    GameModule::SkillLevelUp.Trigger();
    // A different event must not count for this task: the progress read after the restart is 1,
    // not 2.
    GameModule::HeroLevelUp.Trigger();
    EXPECT_FALSE(TrainTwice().GetReward());
    EXPECT_FALSE(Task().NotityMark_OneKeyReward);
    EXPECT_TRUE(Task().NotifyMark_Activity);

    Restart();
    EXPECT_EQ(TrainTwice().Progress(), 1);
    GameModule::SkillLevelUp.Trigger();
    EXPECT_TRUE(Task().NotityMark_OneKeyReward);
    bool answer = false;
    TrainTwice().GetReward([&](bool granted) { answer = granted; });
    EXPECT_TRUE(answer);
    // More events after the claim must not light the dot again.
    GameModule::SkillLevelUp.Trigger();
    EXPECT_FALSE(Task().NotityMark_OneKeyReward);

    Restart();
    EXPECT_FALSE(TrainTwice().GetReward());
}

TEST_F(TaskModuleTest, TheVideoTaskShowsItsDotUntilItIsClaimed) {
    // The dot is on before any video has been watched, since it invites the player to watch one;
    // watching leaves it on, and only the claim turns it off.
    EXPECT_TRUE(Task().NotifyMark);
    PlayerModule::PushWatchAD.Trigger();
    EXPECT_TRUE(Task().NotifyMark);
    EXPECT_TRUE(Watch().GetReward());
    EXPECT_FALSE(Task().NotifyMark);
    EXPECT_FALSE(Task().NotityMark_OneKeyReward);
}

TEST_F(TaskModuleTest, TheFirstStartOfADayResetsTasksAndTheirDots) {
    PlayADay();
    Restart();
    ExpectAFreshDay();
    EXPECT_FALSE(Task().NotityMark_OneKeyReward);
    EXPECT_FALSE(Task().NotifyMark_Activity);

    GameModule::SkillLevelUp.Trigger();
    GameModule::FitBoss.Trigger();
    EXPECT_EQ(TrainOnce().Progress(), 1);
    EXPECT_EQ(Task().ActivityTaskInfos.at(1)->Progress(), 1) << "a task that was listening must not count twice";
}

TEST_F(TaskModuleTest, MidnightInARunningGameResetsTheDaysTasksOnce) {
    PlayADay();
    // The game has to run for a moment to notice the new day, as moving the clock alone triggers
    // nothing.
    RunFor(3);
    ExpectAFreshDay();

    GameModule::SkillLevelUp.Trigger();
    Restart();
    EXPECT_EQ(TrainTwice().Progress(), 1) << "the start of the same day keeps what midnight began";
}

TEST_F(TaskModuleTest, MainTasksFollowTheCampaignOnceTheBattleIsThere) {
    Game().SetNowMapLevel(1004);
    // The first goal is level 1005, so 1004 is one short.
    EXPECT_FALSE(Task().MainTaskInfos.at(0)->IsCompleted());
    Game().SetNowMapLevel(1005);
    GameModule::MapLevelUp.Trigger();
    EXPECT_TRUE(Task().NotityMark_OneKeyReward);

    std::vector<std::string> errors;
    Log::SetObserver([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    // Without a running battle the restart must leave the main tasks unevaluated: progress stays 0
    // and nothing is logged until RefreshMainTasks is called.
    battle->running = false;
    Restart();
    EXPECT_EQ(Task().MainTaskInfos.at(0)->Progress(), 0);
    EXPECT_TRUE(errors.empty());
    battle->running = true;
    Task().RefreshMainTasks();
    EXPECT_TRUE(Task().NotityMark_OneKeyReward);
    // A task that waits to be claimed when it is set up is logged as an error, once.
    EXPECT_EQ(errors, std::vector{Task().MainTaskInfos.at(0)->Data->Desc});
    // The task is already known to be complete, so another event must not log it again.
    GameModule::MapLevelUp.Trigger();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Task().MainTaskInfos.at(0)->GetReward());
    EXPECT_FALSE(Task().NotityMark_OneKeyReward);

    Restart();
    // The claimed task is gone after a restart, and the one with the next goal, 1008, has moved to
    // the front.
    ASSERT_EQ(Task().MainTaskInfos.size(), 1u);
    EXPECT_EQ(Task().MainTaskInfos[0]->Data->Goal, 1008);
}

TEST_F(TaskModuleTest, AReachedMainTaskStaysClaimableWhenTheCampaignStartsOver) {
    Game().SetNowMapLevel(1005);
    GameModule::MapLevelUp.Trigger();
    // Going back to the first map must not undo what was reached, so completion has to be stored
    // and not worked out from the current level. The second task was never reached and stays
    // closed.
    Game().SetNowMapLevel(MapData::kFirstMapID);
    Restart();
    EXPECT_TRUE(Task().MainTaskInfos.at(0)->GetReward());
    EXPECT_FALSE(Task().MainTaskInfos.at(1)->GetReward());
}

TEST_F(TaskModuleTest, BoxesOpenAtTheirGoalButLightUpOnlyOnTheExactTotal) {
    Player().AddActivityPoints(10);
    // The total jumps from 10 to 35, past the second box's goal. The box can be opened, but its
    // dot waits for the exact total and stays off.
    Player().AddActivityPoints(25);
    EXPECT_TRUE(Box(0).NotifyMark);
    EXPECT_TRUE(Box(1).IsCompleted());
    EXPECT_FALSE(Box(1).NotifyMark);
    Restart();
    // Setting the boxes up again compares the total with the goal, so the dot skipped before now
    // appears.
    EXPECT_TRUE(Box(1).NotifyMark);

    MoveClock(kDay);
    RunFor(3);
    EXPECT_FALSE(Task().NotifyMark_Activity) << "midnight has taken the points";
}

}  // namespace
}  // namespace twofold
