/*
 * Plays boss, dungeon and ladder fights through to their result dialogs and checks what is paid,
 * saved and shown afterwards. A test opens a fight, lets DecideFight settle it under a named
 * dialog, answers that dialog and waits for the campaign before it taps on. Kill and a relaunch
 * between checks show what had reached the save. The accessors ask Client::Ins() anew on each
 * call, so they still work after a relaunch.
 */
#include "client/equip/BagModule.h"
#include "client/equip/EquipModule.h"
#include "client/pve/PVEModule.h"
#include "client/pvp/PVPModule.h"
#include "foundation/ui/ModMenu.h"
#include "screens/dialogs/boosts/OffLineRewardDialog.h"
#include "support/scenarios/RewardScenario.h"

namespace twofold {
namespace {

class FightDialogsTest : public RewardScenario {
protected:
    static PVEModule& Dungeon() { return *Client::Ins()->PVE; }
    static PVPModule& Ladder() { return *Client::Ins()->PVP; }
    static size_t Items() { return Client::Ins()->Bag->Bags().size(); }
    static auto CardsTaken() { return std::ranges::count(Dungeon().ListPveRewards, true, &PVEReward::IsAlreadyGet); }

    // Leaves the result dialog open, so the caller has to answer it. The button is awaited because
    // it need not be there yet when the campaign comes back.
    void FightBoss(bool win) {
        AwaitShown("FightBoss/FightBoss");
        Tap("FightBoss/FightBoss");
        DecideFight(GameMode::Boss, win, win ? "GameWinDialog" : "GameLoseDialog");
    }
    void FightOnLadder(bool win) {
        Tap("Buttons/StartMatch");
        DecideFight(GameMode::Pvp, win, win ? "PVPWinDialog" : "PVPLoseDialog");
    }
    // Once the mask is gone, taps five times on four cards, the first one twice. The dungeon test
    // still expects three taken, so neither the repeated tap nor the one after the third card may
    // count.
    void PickCards() {
        Await([this] { return !IsShown("Content/Mask"); });
        for (const char* card : {"", "", " (1)", " (2)", " (3)"}) Tap(std::string("Items/PVERewardItem") + card);
    }
    // Waits for the dialog to go as well as for the mode, since an open dialog would lie over the
    // buttons tapped next.
    void AwaitCampaign() {
        Await([] { return Mode() == GameMode::Normal && !ModMenu::Ins()->HasDialog(); });
    }
};

TEST_F(FightDialogsTest, ABossPaysItsDropsAndAVideoAddsTheBetterOnes) {
    LaunchPastTutorials();
    Player().SetWarriorBadges(0);
    FightBoss(true);
    // Read while the dialog is open and its loot is not yet in the bag. With N items and no fifth
    // drop, N + 4 is expected here and N + 10 after the second fight, whose video adds two items
    // to the normal ones.
    size_t expected = Items() + (IsShown("Items/Normal5") ? 5 : 4);
    SkipVideo(kVideoButton);
    Tap("Bottom/OK");
    EXPECT_EQ(Items(), expected);
    EXPECT_EQ(Player().WarriorBadges(), 1);
    AwaitCampaign();

    FightBoss(true);
    expected += IsShown("Items/Normal5") ? 7 : 6;
    WatchVideo(kVideoButton);
    // Killed with the dialog unanswered: the video's loot and its two badges, 1 + 2 = 3, have to
    // be in the save already.
    Kill();
    LaunchPastTutorials();
    EXPECT_EQ(Items(), expected);
    EXPECT_EQ(Player().WarriorBadges(), 3);
}

TEST_F(FightDialogsTest, LootOnOfferWhenTheGameEndsIsOfferedAgainAndPaidOnce) {
    LaunchPastTutorials();
    Player().SetWarriorBadges(0);
    FightBoss(true);
    const size_t expected = Items() + (IsShown("Items/Normal5") ? 5 : 4);
    const int level = Game().NowMapLevel();
    Kill();
    LaunchPastTutorials();
    EXPECT_EQ(Game().NowMapLevel(), level);
    // The bag must hold what it held before the fight. With N items and four on offer, expected is
    // N + 4; an offer that came back with five would ask for N - 1 and fail.
    EXPECT_EQ(Items(), expected - (IsShown("Items/Normal5") ? 5 : 4));
    Inspect("LootOfferedAgain");
    Tap("Bottom/OK");
    EXPECT_EQ(Items(), expected);
    EXPECT_EQ(Player().WarriorBadges(), 1);

    // A second restart shows that taking the loot also ended the offer.
    Kill();
    LaunchPastTutorials();
    EXPECT_FALSE(IsShown("GameWinDialog(Clone)"));
    EXPECT_EQ(Items(), expected);
    EXPECT_EQ(Player().WarriorBadges(), 1);
}

TEST_F(FightDialogsTest, ALostBossFightOffersOneRevivalAndThenARetreat) {
    LaunchPastTutorials();
    FightBoss(false);
    const int bossLevel = Game().NowMapLevel();
    WatchVideo("Bottom/Relive");
    EXPECT_FALSE(IsShown("GameLoseDialog(Clone)"));
    // The revived fight goes on without another tap on the boss button. Losing it brings the same
    // dialog, now without the revival.
    DecideFight(GameMode::Boss, false, "GameLoseDialog");
    EXPECT_FALSE(IsShown("Bottom/Relive"));
    Tap("Bottom/OK");
    AwaitCampaign();
    EXPECT_EQ(Game().NowMapLevel(), bossLevel - 1);
}

TEST_F(FightDialogsTest, ADungeonWinGivesThreeCardsAndAVideoTheRest) {
    LaunchWithFullTeam();
    // 20 is little enough for the start button to bring up the double-speed dialog first; the next
    // test sets 300 and goes straight to the fight. Backing out of the dialog starts the fight
    // too.
    Game().SetDoubleSpeedTime(20);
    Tap("LeftPage/PVE");
    EXPECT_FALSE(IsShown("Chapters/Previous"));
    EXPECT_TRUE(IsShown("Chapters/Next/Lock"));
    Tap("Bottom/RedButton");
    EXPECT_TRUE(IsShown("DoubleSpeedDialog(Clone)/Content/PVETip"));
    game->Back();
    DecideFight(GameMode::Pve, true, "PVEWinDialog");
    // Comes before PickCards has waited for the mask to go, so it must take nothing.
    game->Tap("Items/PVERewardItem");
    EXPECT_EQ(CardsTaken(), 0);
    PickCards();
    EXPECT_EQ(CardsTaken(), 3);
    WatchVideo(kVideoButton);
    EXPECT_EQ(CardsTaken(), 6);
    AwaitCampaign();

    Player().SetDiamond(10);
    Game().SetDoubleSpeedTime(0);
    Tap("LeftPage/PVE");
    Tap("Bottom/RedButton");
    Tap("Bottom/Cost");
    DecideFight(GameMode::Pve, true, "PVEWinDialog");
    PickCards();
    Tap("Bottom/OK");
    AwaitCampaign();
    Kill();
    LaunchPastTutorials();
    EXPECT_EQ(Dungeon().NowPveMapData->LevelID, 1003);
    EXPECT_EQ(Dungeon().FreeChallengeNum, 1);
}

TEST_F(FightDialogsTest, DungeonTriesRunOutAndVideosBuyMore) {
    LaunchWithFullTeam();
    Game().SetDoubleSpeedTime(300);
    Dungeon().FreeChallengeNum = 0;
    Dungeon().NowPveMapData = Dungeon().NowPveMapData->NextChapter();
    Dungeon().ResidualBossHP = 0.375f;
    Tap("LeftPage/PVE");
    EXPECT_THAT(TextOf("Current/Boss/Health"), ::testing::ContainsRegex(R"(\(37\.50 ?%\))"));
    EXPECT_TRUE(IsShown("Previous/Pass"));
    EXPECT_FALSE(IsShown("Previous/Boss"));
    EXPECT_FALSE(IsShown("Bottom/RedButton"));
    WatchVideo("Bottom/AdButton");
    // The video gave one try and the increment adds a second. Two lost fights use them up, the
    // skipped video adds none, and the watched one pays for the third fight: 2, 1, 0, 1, 0.
    EXPECT_EQ(Dungeon().FreeChallengeNum++, 1);
    Tap("Bottom/RedButton");

    DecideFight(GameMode::Pve, false, "PVELoseDialog");
    Tap("Bottom/RedButton");
    DecideFight(GameMode::Pve, false, "PVELoseDialog");
    SkipVideo("Bottom/AdButton");
    WatchVideo("Bottom/AdButton");
    DecideFight(GameMode::Pve, false, "PVELoseDialog");
    EXPECT_EQ(Dungeon().FreeChallengeNum, 0);
    Tap("Bottom/OK");
    AwaitCampaign();
}

TEST_F(FightDialogsTest, TheLadderSellsAFightAndABuffAndDoublesAWin) {
    LaunchWithFullTeam();
    Tap("LeftPage/PVP");
    Tap("Buttons/StartMatch");
    Tap("Bottom/Cancel");
    game->Wait(3);
    EXPECT_EQ(Mode(), GameMode::Normal);

    Ladder().SetTodayEnterPVPTimes(PVPModule::TodayCanEnterPVPTimes);
    Tap("LeftPage/PVP");
    EXPECT_FALSE(IsShown("Buttons/StartMatch"));
    WatchVideo("Buttons/WatchAD");
    WatchVideo("Buttons/GetBuff");
    ASSERT_TRUE(Ladder().NowBuff);
    EXPECT_THAT(TextOf("Bottom/Buff"), ::testing::HasSubstr(Ladder().NowBuff->Desc));

    // Taken after both videos, so that the fight alone makes the difference: 50 diamonds and a
    // reward of 4 must end at 58. DiamondReward keeps the single amount; at 0 the sum would hold
    // without any doubling.
    const int diamonds = Player().Diamond();
    FightOnLadder(true);
    WatchVideo("Bottom/Double");
    EXPECT_GT(Ladder().DiamondReward, 0);
    EXPECT_EQ(Player().Diamond(), diamonds + 2 * Ladder().DiamondReward);
    AwaitCampaign();
}

TEST_F(FightDialogsTest, ALadderResultReturnsToTheCampaignHoweverItIsClosed) {
    const std::function<void()> ways[] = {[this] { Tap("Bottom/OK"); }, [this] { game->Back(); },
                                          [this] { game->TapAt({5, 5}); }};
    LaunchWithFullTeam();
    for (const bool win : {true, false}) {
        // Three fights follow for each result, so the day's count goes back to 0 to keep them
        // clear of the daily limit.
        Ladder().SetTodayEnterPVPTimes(0);
        for (const auto& close : ways) {
            Tap("LeftPage/PVP");
            FightOnLadder(win);
            close();
            AwaitCampaign();
        }
        EXPECT_EQ(Ladder().IsfirstLose(), !win);
    }
}

TEST_F(FightDialogsTest, QuittingOverAResultKeepsIt) {
    LaunchWithFullTeam();
    Tap("LeftPage/PVP");
    FightOnLadder(true);
    const int score = Ladder().MySocre();
    // The dialog is still open here, so the score must be saved without an answer to it.
    Quit();
    LaunchPastTutorials();
    EXPECT_EQ(Ladder().MySocre(), score);
    EXPECT_EQ(Mode(), GameMode::Normal);
}

class RewardLooksTest : public FightDialogsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RewardLooksTest, NoTextSpills) {
    language = GetParam();
    LaunchWithFullTeam();
    Tap(kMergeButton);
    Game().SetDoubleCoinTime(400);
    for (const std::string button : {"RightPage/DoubleCoin", "RightPage/DoubleDrop", "RightPage/DoubleSpeed",
                                     "RightPage/SkillPoint", "Bottom/AutoCompose", "Coin/Add"}) {
        Tap(button);
        Inspect(button.substr(button.find('/') + 1));
        game->Back();
    }
    Player().SetOfflineTime(1);
    OffLineRewardDialog::Show();
    game->Wait(0.5);
    Inspect("Offline");
    game->Back();

    Dungeon().NowPveMapData = Dungeon().NowPveMapData->NextChapter();
    Tap("LeftPage/PVE");
    Inspect("Dungeon");
    Tap("Content/Rule");
    Inspect("DungeonRules");
    Tap("RuleDialog(Clone)/Content/Close");
    Tap("Bottom/RedButton");
    Inspect("DungeonSpeed");
    Tap("DialogTitle/BtnClose");
    DecideFight(GameMode::Pve, false, "PVELoseDialog");
    Inspect("DungeonLost");
    Tap("Bottom/RedButton");
    DecideFight(GameMode::Pve, true, "PVEWinDialog");
    Inspect("DungeonWon");
    PickCards();
    Inspect("DungeonPicked");
    Tap("Bottom/OK");
    AwaitCampaign();

    for (const bool win : {true, false}) {
        Tap("LeftPage/PVP");
        Inspect("Ladder");
        Tap("Buttons/StartMatch");
        Inspect("LadderMatch");
        DecideFight(GameMode::Pvp, win, win ? "PVPWinDialog" : "PVPLoseDialog");
        Inspect(win ? "LadderWon" : "LadderLost");
        Tap("Bottom/OK");
        AwaitCampaign();
    }

    Kill();
    // The saved level can be set once the game is open and has to be set before the launch loads
    // it.
    Open();
    PlayerPrefsAES::SetInt("NowMapLevel", 1001);
    LaunchPastTutorials();
    for (const bool win : {false, true}) {
        FightBoss(win);
        game->Wait(0.6);
        Inspect(win ? "BossWon" : "BossLost");
        Tap("Bottom/OK");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardLooksTest, ::testing::Values("en", "zh", "zht", "es", "vi"));

}  // namespace
}  // namespace twofold
