/*
 * Plays the ways in which heroes grow: skill points, diamonds and videos for skills, rewards for
 * tasks and daily activity, and badges for transfer. The tests put the modules into a chosen
 * state, press the buttons a player would press, and compare levels, balances and messages.
 * Several restart the game or move its clock, since a reward must be paid once and an absence
 * counted once even across runs. The last suite walks through the same pages in five languages to
 * inspect their texts.
 */
#include "battle/fighters/Hero.h"
#include "client/compose/ComposeModule.h"
#include "client/skill/SkillInfo.h"
#include "client/skill/SkillModule.h"
#include "client/tasks/TaskModule.h"
#include "client/transfer/TransferInfo.h"
#include "client/transfer/TransferModule.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ModTip.h"
#include "foundation/ui/SimpleScroller.h"
#include "foundation/util/SUtility.h"
#include "host/HostSheet.h"
#include "screens/dialogs/transfer/AbilitySummary.h"
#include "screens/dialogs/transfer/TransferDialog.h"
#include "support/scenarios/RewardScenario.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

// The blank at the end belongs to the node's name; without it the path would not match.
constexpr const char* kRaise = "BG/SkillItem/Hero/GreenButton ";
constexpr const char* kOffer = "BG/SkillItem/Hero/Offer";

// Skills, tasks, daily activity and transfer.
class TrainingTest : public RewardScenario {
protected:
    // Looks the skill up in the client that runs now. Call it again after a restart instead of
    // keeping the reference, which belongs to the old run.
    static SkillInfo& Slash() { return *Client::Ins()->Skill->DicSkillInfos.at(101); }

    static void RaiseToTen(HeroInfo& hero) {
        while (hero.Level < 10) hero.HeroLvUp();
    }
    // What a test reads after this comes from the saved game.
    void Restart() {
        Kill();
        LaunchPastTutorials();
    }
};

TEST_F(TrainingTest, SkillPointsBuyLevelsAndEachRankOnce) {
    LaunchPastTutorials();
    Tap(kSkillButton);
    // Each row is one tap. At level 10 and rank 0 it costs 5 points and raises both, to 11 and 1;
    // at level 10 and rank 1 the rank is already bought, so the tap costs 2 and raises only the
    // level. Level 50 is the top, where a tap costs nothing and changes nothing.
    const struct {
        int level, rank, points, levelAfter, rankAfter;
    } cases[] = {{1, 0, 1, 2, 0},   {10, 0, 5, 11, 1}, {10, 1, 2, 11, 1},
                 {19, 1, 2, 20, 1}, {50, 4, 0, 50, 4}, {49, 4, 4, 50, 4}};
    for (const auto& step : cases) {
        SCOPED_TRACE(step.level);
        Slash().Level = step.level;
        Slash().Rank = step.rank;
        Player().SetSkillPoints(12);
        Tap(kRaise);
        EXPECT_EQ(Player().SkillPoints(), 12 - step.points);
        EXPECT_EQ(std::pair(Slash().Level, Slash().Rank), std::pair(step.levelAfter, step.rankAfter));
    }
    // The last row left 12 - 4 = 8 points.
    EXPECT_EQ(TextOf("SkillSlider"), "8/10");
    Tap("BG/SkillItem (1)/Hero/GreenButton ");
    EXPECT_EQ(Player().SkillPoints(), 8) << "the hero is too low for its second skill";
    Restart();
    // The level that the last row reached by its tap, from 49.
    EXPECT_EQ(Slash().Level, 50);
}

TEST_F(TrainingTest, HoldingASkillShowsItsDetailsUntilRelease) {
    LaunchPastTutorials();
    Tap(kSkillButton);
    int framesShown = 0;
    // Replaces the driver's own frame, so it has to step the engine itself. The count grows only
    // in frames that show the details, and the inspection happens once, in the fifth of them.
    game->SetFrame([&](Engine& engine) {
        engine.Step(Driver::kFrame);
        if (!IsShown("SkillPage/Details") || ++framesShown != 5) return;
        Inspect("skill-details");
        ExpectFlightsPassUnder("SkillPage/Details");
    });
    game->Hold("BG/SkillItem/Hero/Rank", 0.3);
    // A hold of 0.3 seconds is still too short to open the details.
    EXPECT_EQ(framesShown, 0);
    game->Hold("BG/SkillItem/Hero/Rank", 1);
    EXPECT_NEAR(framesShown, 30, 4);
    EXPECT_FALSE(IsShown("SkillPage/Details"));
    // Takes the callback away before the counter it refers to goes out of scope.
    game->SetFrame({});
}

TEST_F(TrainingTest, TheUpgradeDialogTakesDiamondsOrAVideo) {
    LaunchPastTutorials();
    Slash().Level = 7;
    // Enough for exactly one level: of the two taps below the first goes from 7 to 8 and empties
    // the purse, and the second finds nothing to pay with.
    Player().SetDiamond(Slash().UpLevelCost());
    Tap(kSkillButton);
    Tap(kOffer);
    for (int tries = 0; tries < 2; ++tries) Tap("Bottom/Cost");
    EXPECT_EQ(std::pair(Slash().Level, Player().Diamond()), std::pair(8, 0));
    // The first video lifts the skill from 8 to 10 and stops there, because the rank comes next.
    // The second video then buys only the rank.
    WatchVideo(kVideoButton);
    EXPECT_EQ(std::pair(Slash().Level, Slash().Rank), std::pair(10, 0));
    WatchVideo(kVideoButton);
    EXPECT_EQ(std::pair(Slash().Level, Slash().Rank), std::pair(10, 1));
    // At level 10 and rank 1 the next level costs 2 points, as in the table of the first test.
    EXPECT_EQ(TextOf(kRaise), T("SKILLITEM_REFRESHITEM_1", 2));
}

TEST_F(TrainingTest, AnAbsenceShortensTheWaitAndEarnsOnePointAtMost) {
    LaunchPastTutorials();
    Player().SetSkillPoints(0);
    // With 400 seconds left, an absence of 300 leaves 100 and earns nothing. One of 7200 outlasts
    // the wait, earns a single point and starts a full wait of 600, however many waits would have
    // fitted in.
    for (const auto& [away, points, wait] : {std::tuple(300, 0, 100), std::tuple(7200, 1, 600)}) {
        Game().SetRecoverTime(400);
        Quit();
        Open();
        // The clock moves between Open and the launch, so the new run finds the time already
        // passed.
        game->MoveClock(away);
        LaunchPastTutorials();
        EXPECT_EQ(Player().SkillPoints(), points);
        EXPECT_NEAR(Game().RecoverTime(), wait, 20);
    }
}

// Also an absence long enough for an offline reward, whose offer a kill leaves open: its seconds were counted by the
// run that offered it, while the wait ran on.
TEST_F(TrainingTest, AKilledGameDoesNotCountTheSameAbsenceAgain) {
    // Both absences outlast the 400 seconds left, so each earns one point; only the second is long
    // enough for the offline reward.
    for (const int away : {500, 7200}) {
        SCOPED_TRACE(away);
        LaunchPastTutorials();
        Player().SetSkillPoints(0);
        Game().SetRecoverTime(400);
        Quit();
        Open();
        game->MoveClock(away);
        // The offline reward, where there is one, stays on offer.
        Launch();
        // Done twice, so that an absence counted again would add up from one kill to the next.
        for (int kills = 0; kills < 2; ++kills) {
            // A minute of play is well above the tolerance of 10 below, so a wait taken up again
            // from its value at the launch would be noticed.
            game->Wait(60);
            const float wait = Game().RecoverTime();
            const std::int64_t now = SUtility::Stamp_NowDateTime();
            Kill();
            Open();
            // Sets the new run's clock to the moment of the kill, so that no further absence lies
            // between the two runs.
            game->MoveClock(now - SUtility::Stamp_NowDateTime());
            Launch();
            game->Wait(2);
            EXPECT_EQ(IsShown("OffLineRewardDialog(Clone)"), away > 600);
            EXPECT_EQ(Player().SkillPoints(), 1);
            EXPECT_NEAR(Game().RecoverTime(), wait, 10);
        }
        // The next round begins with a launch, so it needs a game that is open but not yet
        // running.
        Kill();
        Open();
    }
}

TEST_F(TrainingTest, TheBackKeyJustAfterAVideoDoesNotLoseItsReward) {
    LaunchPastTutorials();
    Tap(kSkillButton);
    Tap(kOffer);
    Tap(kVideoButton);
    HostSheet* sheet = game->Require("Host/Video").GetComponent<HostSheet>();
    // Waits for the video to end by itself. The sheet is held through a Ref because it may be gone
    // at a later look, and that counts as closed too.
    ASSERT_TRUE(game->WaitUntil([sheet = Ref(sheet)] { return !sheet || !sheet->IsOpen(); }, 300));
    // Presses the key in every frame, so that one press is sure to fall between the end of the
    // video and the payment of its reward.
    game->SetFrame([](Engine& engine) {
        Input::PressBack();
        engine.Step(Driver::kFrame);
    });
    game->Wait(0.1);
    game->SetFrame({});
    EXPECT_EQ(Slash().Level, 1 + SkillModule::ADS_UP_LEVEL);
}

TEST_F(TrainingTest, UnlockingOnTheSkillPageLeavesAnotherProfessionsGridAlone) {
    LaunchWithCards({1002});
    Tap(kSkillButton);
    Tap("SkillPage/Tabs/Arrow");
    WatchVideo("SkillPage/Locked/Unlock");
    EXPECT_FALSE(IsShown("SkillPage/Locked"));
    // The new card 2001 is saved beside 1002, but the grid must go on showing just the one card it
    // had.
    EXPECT_THAT(Grid(), testing::ElementsAre(2));
    EXPECT_THAT(SavedCards(), testing::UnorderedElementsAre(1002, 2001));
}

TEST_F(TrainingTest, TasksPayOnceSinglyOrAllTogether) {
    LaunchWithFullTeam();
    const TaskModule& tasks = *Client::Ins()->Task;
    // From zero, the balance can be compared directly with the sum kept in paid.
    Player().SetDiamond(0);
    Tap(kTaskButton);
    Tap("TaskItem(Clone)/RedIConButton");
    int paid = tasks.MainTaskInfos[0]->Data->Reward;
    EXPECT_EQ(Player().Diamond(), paid);

    // Makes the first daily task claimable, and the map level does the same for the next two main
    // tasks.
    GameModule::SkillLevelUp.Trigger();
    Game().SetNowMapLevel(1014);
    // What the cells show is claimed, one task after another: the main tasks now, the daily one once its tab shows it.
    const int mainRest = tasks.MainTaskInfos[1]->Data->Reward + tasks.MainTaskInfos[2]->Data->Reward;
    Tap("Task/Bottom/OneKeyReward");
    EXPECT_EQ(Toast(), T("GAMECLIENT_PLAYERMODULE_ADDDIAMOND", mainRest));
    EXPECT_TRUE(tasks.DailyTaskInfos[0]->IsClaimable());
    paid += mainRest;
    EXPECT_EQ(Player().Diamond(), paid);
    Tap("TopToggle/Grade1");
    Tap("Task/Bottom/OneKeyReward");
    EXPECT_EQ(Toast(), T("GAMECLIENT_PLAYERMODULE_ADDDIAMOND", tasks.DailyTaskInfos[0]->Data->Reward));
    paid += tasks.DailyTaskInfos[0]->Data->Reward;
    EXPECT_EQ(Player().Diamond(), paid);
    Inspect("tasks-claimed");
    Tap("TopToggle/Grade0");
    // With the rest of this tab claimed, both buttons must only say so. A second payment would
    // also upset the total checked after the restart.
    for (const char* button : {"Task/Bottom/OneKeyReward", "TaskItem(Clone)/RedIConButton"}) {
        Tap(button);
        EXPECT_EQ(Toast(), T("UI_TASKITEM_2"));
    }

    Tap("TopToggle/Grade1");
    // Far past the end of the list, to bring up the last daily task, the one done by watching a
    // video.
    game->Require("Task/Content/Content").GetComponent<SimpleScroller>()->ScrollTo(1000);
    game->Wait(1);
    WatchVideo("TaskItem(Clone)/WatchAD");
    paid += tasks.DailyTaskInfos.back()->Data->Reward;
    EXPECT_FALSE(IsShown("PageButton/Face/Icon/Dot"));
    Restart();
    EXPECT_EQ(Player().Diamond(), paid);
}

TEST_F(TrainingTest, AVideoTaskClaimedMeanwhileSaysTheClaimFailed) {
    LaunchPastTutorials();
    DailyTaskInfo& video = *Client::Ins()->Task->DailyTaskInfos.back();
    ASSERT_EQ(video.Data->Type, TaskType::PushWatchAD);
    const int diamonds = Player().Diamond();
    Tap(kTaskButton);
    Tap("TopToggle/Grade1");
    game->Require("Task/Content/Content").GetComponent<SimpleScroller>()->ScrollTo(1000);
    game->Wait(1);
    Tap("TaskItem(Clone)/WatchAD");
    ASSERT_TRUE(IsShown("Host/Video"));
    // Completes and claims the task behind the video's back, so that the claim at its end comes
    // too late. Claiming it this way pays no diamonds, which is why the balance must end where it
    // began.
    video.SetProgress(video.Data->Goal);
    video.GetReward();
    Await([this] { return !IsShown("Host/Video"); });
    EXPECT_EQ(Toast(), T("UI_TASKITEM_3"));
    EXPECT_EQ(Player().Diamond(), diamonds);
}

// Once the day's double is taken, what is still to claim pays double, and what was claimed pays again at once.
TEST_F(TrainingTest, TheDoubleRaisesOnlyWhatIsStillToClaim) {
    LaunchPastTutorials();
    for (const auto& task : Client::Ins()->Task->ActivityTaskInfos) {
        task->SetProgress(task->Data->Goal);
        task->GetReward();
    }
    Tap("RightPage/Daily");
    WatchVideo("Bottom/Double");
    EXPECT_EQ(Player().ActivityPoints(), 50);
    // Stays at 5, the plain rate, while the next test, with a task still open, sees 10.
    EXPECT_EQ(Player().DoubleActivity(), 5) << "nothing is left to claim";
    EXPECT_EQ(TextOf("TaskActivityItem(Clone)/Points"), "5");
}

TEST_F(TrainingTest, ActivityPointsOpenABoxOnceAndDoubleOnce) {
    LaunchPastTutorials();
    // Two activities, so that one can be claimed before the double and the other after it.
    GameModule::Arena.Trigger();
    GameModule::Challenge.Trigger();
    EXPECT_TRUE(IsShown("RightPage/Daily/Dot"));
    Tap("RightPage/Daily");
    Tap("TaskActivityItem(Clone)/Claim");
    EXPECT_EQ(Player().ActivityPoints(), 5);
    WatchVideo("Bottom/Double");
    // The 5 points already claimed are paid a second time at once: 5 + 5 = 10.
    EXPECT_EQ(Player().ActivityPoints(), 10);
    EXPECT_EQ(Player().DoubleActivity(), 10);
    // The day's double is used up, so a second press must not even start a video.
    Tap("Bottom/Double");
    EXPECT_FALSE(IsShown("Host/Video"));
    // The first tap pays the other activity at the doubled rate, 10 + 10 = 20, and the second
    // finds nothing left to claim.
    for (int taps = 0; taps < 2; ++taps) Tap("TaskActivityItem(Clone)/Claim");
    EXPECT_EQ(Player().ActivityPoints(), 20);

    Player().SetActivityPoints(30);
    // Worked out before the box is opened. The boxes are named from 1 and stored from 0, so Box2
    // is entry 1.
    const int diamonds = Player().Diamond() + Client::Ins()->Task->DailyBoxTaskInfos[1]->Data->Reward;
    Tap("Points/Box2");
    Tap("DailyBoxRewardDialog(Clone)/Content/OK");
    Restart();
    Tap("RightPage/Daily");
    // After the restart the same box only reports that its reward was received, and the balance
    // stays as worked out above.
    Tap("Points/Box2");
    EXPECT_EQ(TextOf("DailyBoxShowDialog(Clone)/Content/State"), T("YOU_HAVE_RECEIVED_YOUR_REWARD"));
    EXPECT_EQ(Player().Diamond(), diamonds);
}

TEST_F(TrainingTest, BadgesTrainOnePathAndThenTheOther) {
    LaunchPastTutorials();
    RaiseToTen(Soldier());
    Player().SetWarriorBadges(0);
    Tap("LeftPage/Transfer");
    ASSERT_TRUE(TransferDialog::Ins()->Hero);
    EXPECT_EQ(TransferDialog::Ins()->Hero->Info.get(), &Soldier()) << "the hero on the map";
    Tap("Content/Tip");
    Tap("Path1/Add");
    EXPECT_FALSE(Soldier().transferInfos[0]) << "a press without a badge must not fix the main path";
    EXPECT_FALSE(IsShown("CommonTip(Clone)"));

    // The first path that takes a badge becomes the main one, here path 2. Its tap costs one
    // badge, 200 to 199; path 1 must wait until the main path is full, so its press costs nothing,
    // and neither does the hold of 0.7 seconds. The hold of 3.2 seconds then takes three, down to
    // 196.
    Player().SetWarriorBadges(200);
    Tap("Path2/Add");
    Tap("Path1/Add");
    game->Hold("Path2/Add", 0.7);
    EXPECT_EQ(Player().WarriorBadges(), 199);
    game->Hold("Path2/Add", 3.2);
    EXPECT_EQ(Player().WarriorBadges(), 196);
    while (Soldier().transferInfos[0]->AddExp() && !Soldier().transferInfos[0]->IsMaxLevel()) continue;
    Tap("Path2/Add");
    EXPECT_EQ(Toast(), T("MAX_LEVEL_NOT_CLICK"));
    // Puts the badges aside to repeat the press without any, now that path 1 may be trained; it
    // must not fix the second path either.
    const int badges = Player().WarriorBadges();
    Player().SetWarriorBadges(0);
    Tap("Path1/Add");
    EXPECT_FALSE(Soldier().transferInfos[1]) << "nor the vice path";
    Player().SetWarriorBadges(badges);
    Tap("Path1/Add");

    Restart();
    ASSERT_TRUE(Soldier().transferInfos[1]);
    // Path 2 was trained first and stays in the main slot after the restart; the single badge
    // spent on path 1 shows as 10 points of experience in the other.
    EXPECT_EQ(Soldier().transferInfos[0]->TransferType, 2);
    EXPECT_EQ(Soldier().transferInfos[1]->Exp(), 10);
    Tap("LeftPage/Transfer");
    // The tip was tapped away in the first run and must not come back.
    EXPECT_FALSE(IsShown("Content/Tip"));
}

TEST_F(TrainingTest, ASummaryMarksTheAbilitiesThatAreUnlocked) {
    LaunchPastTutorials();
    // Fills the main slot and leaves the vice slot empty. Main1 is then the unlocked one, so its
    // color must differ from that of Main2, while Vice1 looks just like Main2.
    Soldier().transferInfos[0] = std::make_shared<TransferInfo>(ProfessionType::Soldier, 1, 10);
    Node& summary = *ModTip::Ins()->Spawn("UI/Transfer/Summary");
    for (AbilitySummary* slot : summary.GetComponents<AbilitySummary>()) slot->SetState(Soldier());
    const auto colorOf = [&](const char* name) { return summary.Find(name)->GetComponent<Text>()->GetColor(); };
    EXPECT_THAT(TextOf("Main1"), testing::StartsWith("Attack"));
    EXPECT_THAT(TextOf("Vice1"), testing::StartsWith("Armor"));
    EXPECT_NE(colorOf("Main1"), colorOf("Main2"));
    EXPECT_EQ(colorOf("Vice1"), colorOf("Main2"));
}

class TrainingLooksTest : public TrainingTest, public testing::WithParamInterface<const char*> {};

TEST_P(TrainingLooksTest, NoTextSpills) {
    language = GetParam();
    LaunchWithFullTeam();
    for (const auto& hero : Game().HeroInfos) RaiseToTen(*hero);
    Player().SetSkillPoints(4);
    // With 30 points Box1 can be opened while Box4 stays shut, so both of their dialogs are seen.
    Player().SetActivityPoints(30);
    GameModule::Arena.Trigger();
    const auto visit = [this](const std::string& button, const std::string& name) {
        Tap(button);
        Inspect(name);
    };
    visit(kTaskButton, "tasks");
    visit("TopToggle/Grade1", "daily-tasks");
    visit(kSkillButton, "skills");
    visit(kOffer, "skill-offer");
    game->Back();
    visit("TopShow/Activity", "activity");
    visit("Points/Box1", "box-opened");
    game->Back();
    visit("Points/Box4", "box-closed");
    game->Back();
    // The first press closes the box's dialog, this one the activity page beneath it.
    game->Back();
    visit("LeftPage/Transfer", "transfer-tip");
    Tap("Content/Tip");
    // Pressing path 1 on each tab makes it the main path there. Knight comes last and stays
    // selected, so the message below has to name that profession's two titles.
    for (const std::string tab : {"Soldier", "Arrow", "Magic", "Pastor", "Knight"}) {
        Tap("TransferDialog(Clone)/Content/Tabs/" + tab);
        visit("Path1/Add", "transfer-" + tab);
    }
    // The second path waits for the first to be full, and says so over the dialog's foot, clear of its title.
    visit("Path2/Add", "transfer-toast");
    const auto titleOf = [](int path) { return Client::Ins()->Transfer->GetTitleByType(ProfessionType::Knight, path); };
    EXPECT_EQ(Toast(), T("AFTER_FULL_LEVEL_CAN_UPGRADE", titleOf(1), titleOf(2)));
    visit("Content/Rule", "transfer-rules");
}

INSTANTIATE_TEST_SUITE_P(, TrainingLooksTest, testing::Values("en", "zh", "zht", "es", "vi"));

}  // namespace
}  // namespace twofold
