/*
 * Plays the lottery by tapping its dialog and reads the results from the screen, the bag and the
 * player's balances. The balances are set directly, so each refusal or charge follows from known
 * numbers. A draw that succeeds opens the prize dialog, which has to be taken before the next tap
 * on the lottery. The paid test also kills and relaunches the game to read back what was saved,
 * and the video test moves the clock to reach the next day.
 */
#include "client/prize/PrizeModule.h"
#include "engine/ui/CanvasGroup.h"
#include "support/client/EventCounter.h"
#include "support/scenarios/EquipmentScenario.h"

namespace twofold {
namespace {

class LotteryTest : public EquipmentScenario {
protected:
    static constexpr const char* kFreeDiamonds = "LotteryDialog(Clone)/Panel/Content/DiamondBox/BlueIconButton";
    static constexpr const char* kVideoDraw =
        "LotteryDialog(Clone)/Panel/Content/NormalBox/RewardBoxByDiamond/BlueIconButton (1)";
    static constexpr const char* kTakePrizes = "GetItemRewardDialog(Clone)/Content/OK";

    // Sits through the video to its reward. The close button is tapped only if it is still there
    // after six seconds, since the video may have closed by itself. A failed ASSERT leaves this
    // helper but not the calling test.
    void WatchVideoOf(const std::string& button) {
        Tap(button);
        ASSERT_TRUE(IsShown("Host/Video"));
        game->Wait(6);
        if (IsShown("Host/Video/Close")) Tap("Host/Video/Close");
        game->Wait(0.5);
    }
};

class LotteryEachLanguage : public LotteryTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Set in the constructor, so the language is in place before the test body launches the game.
    LotteryEachLanguage() { language = GetParam(); }

    // Unless a group at or above it fades it out.
    bool IsDrawn(const std::string& path) const {
        // Walks from the node up to the root, because a group's alpha applies to all below it.
        // Only an alpha of exactly 0 counts as hidden; a half-faded node is still drawn.
        for (const Node* node = &game->Require(path); node; node = node->Parent()) {
            if (const CanvasGroup* group = node->GetComponent<CanvasGroup>(); group && group->Alpha() == 0)
                return false;
        }
        return true;
    }
};

INSTANTIATE_TEST_SUITE_P(Lottery, LotteryEachLanguage, ::testing::Values("en", "zh", "zht", "es", "vi"));

TEST_P(LotteryEachLanguage, ToastsAndPrizesLeaveTheLotteryReadable) {
    LaunchPastTutorials();
    // One draw costs 200 fragments, so 100 brings up the toast instead of a prize.
    Player().SetPot(100);
    Tap("LeftPage/Lottery");
    Tap("RewardBoxByPot/Once");
    const Rect toast = game->Require("CommonTip(Clone)").WorldRect();
    for (const char* title : {"LotteryDialog(Clone)/Panel/DialogTitle", "GameBoard(Clone)/Map"}) {
        EXPECT_FALSE(toast.Overlaps(game->Require(title).WorldRect())) << title;
    }
    Inspect("lottery-toast");

    // The prizes' dialog is the smaller one: nothing of the lottery's frame may stand beside or above its own.
    const std::vector<std::string> lotteryFrame = {"LotteryDialog(Clone)/Panel/Close",
                                                   "LotteryDialog(Clone)/Panel/DialogTitle"};
    for (const std::string& part : lotteryFrame) EXPECT_TRUE(IsDrawn(part)) << part;
    // Just enough for one draw, which opens the prize dialog over the lottery.
    Player().SetPot(200);
    Tap("RewardBoxByPot/Once");
    for (const std::string& part : lotteryFrame) EXPECT_FALSE(IsDrawn(part)) << part;
    EXPECT_TRUE(IsDrawn("GetItemRewardDialog(Clone)/Content/Close"));
    EXPECT_TRUE(IsDrawn("GetItemRewardDialog(Clone)/Content/DialogTitle"));
    Inspect("lottery-prize");
    Tap(kTakePrizes);
    for (const std::string& part : lotteryFrame) EXPECT_TRUE(IsDrawn(part)) << part;
}

TEST_F(LotteryTest, PaidDrawsChargeFirstAndSaveTheirPrizes) {
    LaunchPastTutorials();
    // Counts from here on, so it has to exist before the first draw.
    const EventCounter tenDraws(GameModule::TenLucklyDraw);
    // One fragment short of the 1888 that ten draws cost.
    Player().SetPot(1887);
    Player().SetDiamond(288);
    Tap("LeftPage/Lottery");
    Tap("RewardBoxByPot/Ten");
    EXPECT_EQ(Toast(), "Not enough fragments");
    EXPECT_EQ(BagSize(), 0u);

    // Pays for ten draws and leaves the 200 that the single draw below costs.
    Player().SetPot(1888 + 200);
    Tap("RewardBoxByPot/Ten");
    EXPECT_EQ(ItemsIn("GetItemRewardDialog(Clone)/Content/List").size(), 10u);
    Tap(FirstCell("GetItemRewardDialog(Clone)/Content", "Prize"));
    EXPECT_FALSE(IsShown("EquipInfoDialog(Clone)/Content/Bottom/Sell"));
    Tap("EquipInfoDialog(Clone)/Content/Close");
    Tap(kTakePrizes);
    EXPECT_EQ(TextOf("RewardBoxByPot/Fragments"), "200");
    for (const char* button : {"RewardBoxByPot/Once", "RewardBoxByDiamond/DiamondTen"}) {
        Tap(button);
        Tap(kTakePrizes);
    }
    // The 288 diamonds went on the ten draws before, so this tap draws nothing and the count stays
    // at two: one ten for fragments, one for diamonds.
    Tap("RewardBoxByDiamond/DiamondTen");
    Tap("LotteryDialog(Clone)/Panel/Close");
    EXPECT_EQ(tenDraws.count, 2);

    Kill();
    LaunchPastTutorials();
    // 10 + 1 + 10 prizes, read from the save after the restart.
    EXPECT_EQ(BagSize(), 21u);
    EXPECT_EQ(Player().Pot(), 0);
    EXPECT_EQ(Player().Diamond(), 0);
}

TEST_F(LotteryTest, TheVideoOffersRunOutAndReturnWithTheNextDay) {
    LaunchPastTutorials();
    Player().SetDiamond(0);
    Tap("Top/CoinDiamond/Diamond/Add");
    Tap(kFreeDiamonds);
    // Closed at once, before the video has earned its reward.
    Tap("Host/Video/Close");
    EXPECT_EQ(Player().Diamond(), 0) << "the video was cut short";

    for (const char* offer : {"x5", "x10", "x20", "x40", "x80"}) {
        EXPECT_EQ(TextOf("DiamondBox/NextDiamonds"), offer);
        WatchVideoOf(kFreeDiamonds);
    }
    EXPECT_EQ(TextOf("OffersLeft/Value"), "0");
    // The five offers add up: 5 + 10 + 20 + 40 + 80 = 155, starting from 0.
    EXPECT_EQ(Player().Diamond(), 155);

    for (int draw = 0; draw < PrizeModule::TodayUseVideoTenLimit; ++draw) {
        WatchVideoOf(kVideoDraw);
        Tap(kTakePrizes);
    }
    game->Wait(3);
    Tap(kVideoDraw);
    EXPECT_EQ(Toast(), "No more free draws today");
    // Three video draws of ten prizes each; the refused fourth adds none.
    EXPECT_EQ(BagSize(), 30u);

    // A whole day ahead, then two seconds of play in which the game can notice it.
    game->MoveClock(24 * 60 * 60);
    game->Wait(2);
    EXPECT_EQ(TextOf("VideosLeft"), "Left today: 3/3");
    EXPECT_EQ(TextOf("DiamondBox/NextDiamonds"), "x5");
}

TEST_F(LotteryTest, TheRulesShowTheOddsOfTheTable) {
    LaunchPastTutorials();
    // The probabilities are weights, not percentages: grade 4 has 1 of 7 + 1, which is 12.5%.
    // Grade 2 has no entry and should read 0%. The table is replaced before the dialog opens.
    Client::Ins()->Prize->PoolDatas[PoolType::Normal] = {{.GradeLevel = 0, .Probability = 7},
                                                         {.GradeLevel = 4, .Probability = 1}};
    Tap("LeftPage/Lottery");
    Tap("Panel/Content/Rules");
    EXPECT_EQ(TextOf("Odds/Grade4/Fragments"), "12.5%");
    EXPECT_EQ(TextOf("Odds/Grade2/Fragments"), "0%");
}

}  // namespace
}  // namespace twofold
