/*
 * Plays the dialogs that trade videos or diamonds for boosts, gold and skill points, and the one
 * that pays for time away. The tests tap the offers, watch or skip the host's video and then check
 * time, currency and event counts. Time away is made by moving the engine's clock between the end
 * of one run and the next launch.
 */
#include "client/compose/ComposeModule.h"
#include "engine/core/Clock.h"
#include "engine/ui/Input.h"
#include "screens/dialogs/boosts/AddCoinDialog.h"
#include "screens/dialogs/kit/CommonDialog.h"
#include "screens/dialogs/kit/WaitingDialog.h"
#include "support/client/EventCounter.h"
#include "support/scenarios/RewardScenario.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

using BoostDialogsTest = RewardScenario;

TEST_F(BoostDialogsTest, EachBoostSellsPortionsUpToItsCapAndNoFurther) {
    const struct {
        const char* button;
        // A function, since the time left is read again after each step.
        std::function<float()> secondsLeft;
        float portion;
    } boosts[] = {
        {"RightPage/DoubleCoin", [] { return Game().DoubleCoinTime(); }, 120},
        {"RightPage/DoubleDrop", [] { return Game().DoubleDropTime(); }, 120},
        {"RightPage/DoubleSpeed", [] { return Game().DoubleSpeedTime(); }, 300},
        {"ComposePage/Bottom/AutoCompose", [] { return Client::Ins()->Compose->AutoComposeTime(); }, 120},
    };
    LaunchWithCards({1001});
    EventCounter coinTask(GameModule::GetThreeTimeCoin);
    EventCounter mergeTask(GameModule::Automatic);
    for (const auto& boost : boosts) {
        SCOPED_TRACE(boost.button);
        Tap(boost.button);
        // One short of the price of a portion, so the tap must buy nothing; the skipped video must
        // add nothing either.
        Player().SetDiamond(9);
        Tap("Bottom/Cost");
        SkipVideo(kVideoButton);
        EXPECT_EQ(boost.secondsLeft(), 0);

        WatchVideo(kVideoButton);
        EXPECT_NEAR(boost.secondsLeft(), boost.portion, 2);
        Player().SetDiamond(100);
        // The video has filled one of the five portions, so four taps buy and the fifth is
        // refused: 100 - 4 * 10 = 60 diamonds. The tolerances allow for the time that runs off
        // during the taps.
        for (int tap = 0; tap < 5; ++tap) Tap("Bottom/Cost");
        EXPECT_NEAR(boost.secondsLeft(), 5 * boost.portion, 5);
        EXPECT_EQ(Player().Diamond(), 60);
        Tap(kVideoButton);
        EXPECT_FALSE(IsShown("Host/Video")) << "a video at the cap would buy nothing";
        EXPECT_EQ(Toast(), T("BOOSTDIALOG_FULL"));
        Tap("DialogTitle/BtnClose");
    }
    // One watched video and four purchases. The skipped video, the tap without enough diamonds and
    // those at the cap do not count.
    EXPECT_EQ(coinTask.count, 5);
    EXPECT_EQ(mergeTask.count, 5);

    Kill();
    LaunchPastTutorials();
    // Five portions of 300 seconds are 1500, so less than 100 may be lost over the kill and the
    // new launch.
    EXPECT_GT(Game().DoubleSpeedTime(), 1400);
}

// The boost may fill up while its video plays; the video then adds nothing and counts for no task.
TEST_F(BoostDialogsTest, AVideoThatAddsNoTimeCountsForNoTask) {
    LaunchPastTutorials();
    EventCounter coinTask(GameModule::GetThreeTimeCoin);
    Tap("RightPage/DoubleCoin");
    Tap(kVideoButton);
    ASSERT_TRUE(IsShown("Host/Video"));
    // As under the hero's level-up dialog: the boost stands still, the video plays on.
    Clock::SetScale(0);
    Game().SetDoubleCoinTime(GameModule::DOUBLECOIN_TIME_MAX);
    Await([this] { return !IsShown("Host/Video"); });
    // No frame runs between this and the checks, so the boost can be compared exactly.
    Clock::SetScale(1);
    EXPECT_EQ(coinTask.count, 0);
    EXPECT_EQ(Game().DoubleCoinTime(), GameModule::DOUBLECOIN_TIME_MAX);
}

TEST_F(BoostDialogsTest, AVideoGrantsOnceAndClosesItsOwnDialog) {
    LaunchWithCards({1001});
    Player().SetCoin(0);
    // Without gold the purchase opens the offer of more gold.
    Tap(kBuy);
    EventCounter grants(PlayerModule::GetADCoins);
    // Sent straight to the button, so that all three clicks arrive before a video can cover it.
    // They must lead to one grant.
    for (int tap = 0; tap < 3; ++tap) Input::SendClick(game->Require(kVideoButton));
    // Lies on top when the video ends. The grant has to close its own dialog beneath and leave
    // this one open.
    CommonDialog::Alert("Meanwhile");
    Await([] { return !AddCoinDialog::Ins(); });
    EXPECT_FALSE(IsShown("Host/Video"));
    EXPECT_EQ(grants.count, 1);
    EXPECT_GE(Player().Coin(), 2 * Player().GetAddCoinReward());

    EXPECT_FALSE(IsShown("Bottom/Cancel"));
    Tap("CommonDialog(Clone)/Content/Bottom/Confirm");
    Player().SetDiamond(10);
    Tap("CoinDiamond/Coin/Add");
    Tap("Bottom/Cost");
    EXPECT_EQ(grants.count, 2);
    EXPECT_EQ(Player().Diamond(), 0);
    EXPECT_FALSE(ModMenu::Ins()->HasDialog());
}

TEST_F(BoostDialogsTest, TheBackKeyEndsAVideoAndLeavesItsDialog) {
    LaunchPastTutorials();
    Tap("CoinDiamond/Coin/Add");
    Tap(kVideoButton);
    game->Back();
    game->Wait(0.5);
    EXPECT_FALSE(IsShown("Host/Video"));
    EXPECT_TRUE(AddCoinDialog::Ins());
    game->Back();
    EXPECT_FALSE(AddCoinDialog::Ins());
}

TEST_F(BoostDialogsTest, AQuestionClosesBeforeItsActionAndIgnoresTheBackKey) {
    LaunchPastTutorials();
    // The action opens a dialog itself. If the question closed after its action instead of before,
    // the new dialog could be closed in its place.
    CommonBtnIconDialog::Confirm("", "Go on?", WaitingDialog::Show);
    game->Wait(0.5);
    game->Back();
    EXPECT_FALSE(IsShown("DialogTitle/TextTitle"));
    Tap("Bottom/Confirm");
    EXPECT_FALSE(IsShown("CommonBtnIconDialog(Clone)"));
    ASSERT_TRUE(WaitingDialog::Ins());
    WaitingDialog::Ins()->Close();
    EXPECT_FALSE(ModMenu::Ins()->HasDialog());
}

TEST_F(BoostDialogsTest, SkillPointsStopAtThirtyAndThenCostNothing) {
    LaunchPastTutorials();
    Player().SetSkillPoints(15);
    Player().SetDiamond(250);
    Tap("RightPage/SkillPoint");
    // The video adds 10 points, 15 to 25. The two purchases can add just the 5 that are left and
    // take 100 diamonds between them.
    WatchVideo(kVideoButton);
    EXPECT_EQ(TextOf("Content/Points/Value"), "25/30");
    Tap("Bottom/Cost");
    Tap("Bottom/Cost");
    EXPECT_EQ(Player().SkillPoints(), 30);
    EXPECT_EQ(Player().Diamond(), 150);
    Tap(kVideoButton);
    EXPECT_FALSE(IsShown("Host/Video"));
    Tap("Content/Close");
}

TEST_F(BoostDialogsTest, TimeAwayPaysFromTenMinutesUpToADay) {
    // The clock moves after the quit and before the launch, so that the whole step counts as time
    // away.
    const auto returnAfter = [this](double seconds) {
        Quit();
        *options.engine.now += seconds;
        Launch();
        game->Wait(1.5);
    };
    LaunchPastTutorials();
    const double perMinute = Game().NowMapData()->Offine;
    returnAfter(580);
    EXPECT_FALSE(IsShown("OffLineRewardDialog(Clone)"));

    // The 580 seconds from before are not carried over: with them the time would be 1180 seconds
    // and read 0.3h, while 600 alone round to 0.2h.
    returnAfter(600);
    EXPECT_EQ(TextOf("Away/Value"), "0.2h");
    Player().SetCoin(0);
    Tap("Bottom/Normal");
    EXPECT_GE(Player().Coin(), 10 * perMinute);
    EXPECT_LE(Player().GetOfflineTime(), 1);

    // Three days are cut to one, which is 1440 minutes.
    returnAfter(3 * 86400);
    EXPECT_EQ(TextOf("Away/Value"), "24.0h");
    Player().SetCoin(0);
    SkipVideo(kVideoButton);
    WatchVideo(kVideoButton);
    // With a video the offer pays four times the normal reward.
    EXPECT_NEAR(Player().Coin() / (1440 * perMinute), 4, 0.1);
    EXPECT_FALSE(ModMenu::Ins()->HasDialog());
}

// An offer that the player neither took nor turned down comes back, however the game ended, with the time away since,
// and is paid once.
TEST_F(BoostDialogsTest, AnOfflineOfferOutlivesAKillAndAQuitAndPaysOnce) {
    const auto returnAfter = [this](double seconds, bool killed) {
        killed ? Kill() : Quit();
        *options.engine.now += seconds;
        Launch();
        game->Wait(1.5);
    };
    LaunchPastTutorials();
    const double perMinute = Game().NowMapData()->Offine;
    returnAfter(2 * 3600, false);
    EXPECT_EQ(TextOf("Away/Value"), "2.0h");
    game->Wait(60);

    returnAfter(600, true);
    Shot("OfflineOfferAfterAKill");
    EXPECT_EQ(TextOf("Away/Value"), "2.2h");
    // The offer keeps its two hours and gains the ten minutes: 7800 seconds. The tolerance of 10
    // is too narrow for the 60 seconds waited at the dialog.
    EXPECT_NEAR(Player().GetOfflineTime(), 2 * 3600 + 600, 10) << "the same two hours and the ten minutes since";
    returnAfter(0, false);
    EXPECT_EQ(TextOf("Away/Value"), "2.2h");
    // 7800 seconds and 23 hours more are over 25 hours, so the cap of a day applies to the sum as
    // well.
    returnAfter(23 * 3600, true);
    EXPECT_EQ(TextOf("Away/Value"), "24.0h");

    // The battle behind the dialog earns gold too.
    const double reward = 1440 * perMinute;
    Player().SetCoin(0);
    Tap("Bottom/Normal");
    const double paid = Player().Coin();
    EXPECT_GE(paid, reward);
    returnAfter(0, true);
    EXPECT_FALSE(IsShown("OffLineRewardDialog(Clone)"));
    // Half a reward leaves room for the gold of the battle but not for a second payment.
    EXPECT_LT(Player().Coin(), paid + reward / 2) << "paid once";

    returnAfter(3600, false);
    ASSERT_TRUE(IsShown("OffLineRewardDialog(Clone)"));
    // The back key turns the offer down, and that has to last through the kill that follows.
    game->Back();
    game->Wait(0.5);
    returnAfter(0, true);
    EXPECT_FALSE(IsShown("OffLineRewardDialog(Clone)")) << "turned down";
}

}  // namespace
}  // namespace twofold
