/*
 * Drives the merge page with pointer gestures and compares two views of the same cards: the levels
 * shown in the grid's cells and the ids kept in the save. In the grid a soldier of id 1003 reads
 * as 3, an empty cell as 0, and empty cells at the end are left out. Several tests act before an
 * animation has finished, on purpose, so the choice between gestures that wait and those that
 * don't matters. Others set the time of automatic merging directly and let it run against the
 * player's drags.
 */
#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "drive/ScreenSurvey.h"
#include "engine/ui/Input.h"
#include "foundation/localization/LocalizedUtil.h"
#include "support/scenarios/BoardScenario.h"

namespace twofold {
namespace {

using LocalizedUtil::T;
using ::testing::ElementsAre;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

class MergePageTest : public BoardScenario {
protected:
    static constexpr const char* kSell = "ComposePage/Bottom/Sell";
    static constexpr const char* kUnlock = "ComposePage/Locked/Unlock";

    // Asks the client afresh on each call, so no reference is kept from one launch to the next.
    static ComposeModule& Rules() { return *Client::Ins()->Compose; }

    Vec2 CenterOf(const std::string& path) const { return ScreenCenterOf(game->Require(path)); }

    // Leaves the card in the air. The press and the movement fall into separate frames, and it is
    // the movement of 30 that turns the press into a drag. Every call needs a LetGoOver after it,
    // or the pointer stays down.
    void PickUp(int cell) {
        Input::PressPointer(CenterOf(CellAt(cell)));
        game->Frames();
        Input::MovePointer(CenterOf(CellAt(cell)) + Vec2{0, 30});
        game->Frames();
    }

    void LetGoOver(int cell) {
        Input::ReleasePointer(CenterOf(CellAt(cell)));
        game->Frames();
    }
};

TEST_F(MergePageTest, CardsMoveSwapMergeAndReturn) {
    LaunchWithCards({1050, 1050, 1002, 1001, 1001});
    // Cell 6 is empty, so the card simply moves there and leaves cell 4 empty.
    DragCard(4, 6);
    EXPECT_THAT(Grid(), ElementsAre(50, 50, 2, 1, 0, 0, 1));
    // Levels 2 and 1 differ, so the two cards change places.
    DragCard(2, 3);
    EXPECT_THAT(Grid(), ElementsAre(50, 50, 1, 2, 0, 0, 1));
    // Level 50 does not merge any further, even with its equal.
    DragCard(0, 1);
    // Dropped outside the grid, the card goes back to its cell.
    game->Drag(CellAt(2), "Top/Team");
    EXPECT_THAT(Grid(), ElementsAre(50, 50, 1, 2, 0, 0, 1));
    // Two cards of level 1 become one of level 2 in the cell of the drop.
    DragCard(6, 2);
    EXPECT_THAT(Grid(), ElementsAre(50, 50, 2, 2));
    EXPECT_THAT(SavedCards(), UnorderedElementsAre(1050, 1050, 1002, 1002));
}

TEST_F(MergePageTest, BuyingStopsAtTenCardsAndAtAnEmptyPurse) {
    LaunchWithCards(std::vector(9, 1001));
    Player().SetCoin(1000);
    Tap(kBuy);
    EXPECT_THAT(Grid(), SizeIs(10));
    const double coins = Player().Coin();
    EXPECT_LT(coins, 1000);
    Tap(kBuy);
    EXPECT_EQ(Toast(), T("NO_BUY"));
    // Goes round the button: the page itself has to refuse an eleventh card too.
    ComposePage::Ins()->SpawnHeroItem(std::make_shared<HeroInfo>(1001));
    EXPECT_THAT(SavedCards(), SizeIs(10));
    // The balance may have grown meanwhile, but a refused purchase must not lower it.
    EXPECT_GE(Player().Coin(), coins);

    // Merging frees a cell, so the next refusal can only come from the empty purse and not from a
    // full grid.
    DragCard(9, 0);
    Player().SetCoin(0);
    Tap(kBuy);
    EXPECT_EQ(Toast(), T("GAMECLIENT_PLAYERMODULE_USECOIN"));
    EXPECT_THAT(SavedCards(), SizeIs(9));
}

TEST_F(MergePageTest, AFadingCardCannotBeMergedAgain) {
    LaunchWithCards({1001, 1001, 1001});
    // No waiting after this drag: the card that was merged away is still fading when the next one
    // is picked up.
    game->Drag(CellAt(1), CellAt(0));
    PickUp(2);
    LetGoOver(0);
    game->Wait(0.5);
    // The third card met the new card of level 2 in cell 0 and swapped with it. A second merge
    // with the fading card would have lost a card.
    EXPECT_THAT(Grid(), ElementsAre(1, 0, 2));
    EXPECT_THAT(SavedCards(), UnorderedElementsAre(1001, 1002));
}

TEST_F(MergePageTest, ACardStillScalingInCannotBeTakenUp) {
    LaunchWithCards({1001});
    Player().SetCoin(1000);
    // Tapped without waiting, so the new card is still growing when the drag starts and stays
    // where it is. The same drag works half a second later.
    game->Tap(kBuy);
    game->Drag(CellAt(1), CellAt(0));
    EXPECT_THAT(Grid(), ElementsAre(1, 1));
    game->Wait(0.5);
    DragCard(1, 0);
    EXPECT_THAT(Grid(), ElementsAre(2));
}

TEST_F(MergePageTest, SellsACardOnceAndNeverTheOnlyBest) {
    LaunchWithCards({1003, 1002});
    game->Drag(CellAt(0), kSell);
    EXPECT_EQ(Toast(), T("UI_SELLHEROITEM_ONDROP"));

    // The card of level 2, held on to so that its sale can be tried a second time after it has
    // gone.
    const auto hero = Rules().GetHeroInfosByProfessionType(ProfessionType::Soldier).back();
    // From an empty purse, what is there afterwards shows what the sale paid.
    Player().SetCoin(0);
    game->Drag(CellAt(1), kSell);
    game->Wait(0.5);
    Tap("CommonDialog(Clone)/Content/Bottom/Cancel");
    EXPECT_THAT(Grid(), ElementsAre(3, 2));
    game->Drag(CellAt(1), kSell);
    game->Wait(0.5);
    Shot("sell-question");
    Tap("CommonDialog(Clone)/Content/Bottom/Confirm");
    EXPECT_THAT(Grid(), ElementsAre(3));
    EXPECT_GE(Player().Coin(), Rules().GetBuyHeroData(2)->Price / 2);
    EXPECT_FALSE(ComposePage::Ins()->SellHeroItem(hero));
    EXPECT_THAT(SavedCards(), ElementsAre(1003));
}

TEST_F(MergePageTest, SavedAutomaticMergingWorksFromTheStartWithThePageClosed) {
    Open();
    // Two pairs and 60 seconds of automatic merging, written before the launch that loads them.
    // The page is never opened, so the merge has to happen without it.
    PlayerPrefsAES::SetString("listHeroInfos", R"({"Value":[1003,1003,1002,1002]})");
    PlayerPrefsAES::SetFloat("autoComposeTime", 60);
    LaunchPastTutorials();
    EXPECT_FALSE(IsShown("ComposePage/Locked"));
    EXPECT_THAT(SavedCards(), ::testing::Contains(1004));
}

TEST_F(MergePageTest, AutomaticMergingTakesTheLowestPairAndSendsADroppedCardHome) {
    LaunchWithCards({1009, 1003, 1003, 1003, 1002, 1002});
    // The card of level 9 is in the air when automatic merging begins.
    PickUp(0);
    Rules().SetAutoComposeTime(10);
    ASSERT_TRUE(game->WaitUntil([] { return ComposePage::Ins()->IsDragLocked(); }));
    // Stops after the first merge; with time left, the cards of level 3 would be next.
    Rules().SetAutoComposeTime(0);
    LetGoOver(9);
    game->Wait(0.5);
    // The pair of level 2 was merged, not the lower cells' pair of level 3. The held card is back
    // in cell 0, although it was let go over the empty cell 9.
    EXPECT_THAT(Grid(), ElementsAre(9, 3, 3, 3, 3));
    DragCard(0, 5);
    EXPECT_THAT(Grid(), ElementsAre(0, 3, 3, 3, 3, 9));
}

TEST_F(MergePageTest, TheGridMatchesTheSaveAfterDragsAndTabsAmidAutomaticMerging) {
    LaunchWithCards({1001});
    Player().SetCoin(1e9);
    Rules().SetAutoComposeTime(600);
    // The different remainders vary the cell, the time a card is held and the cell of the drop
    // from turn to turn. Every eleventh turn also rebuilds the page while a card may be in the
    // air.
    for (int turn = 0; turn < 150; ++turn) {
        game->Tap(kBuy);
        PickUp(turn % 7);
        game->Frames(turn % 9);
        if (turn % 11 == 0) ComposePage::Ins()->Refresh();
        LetGoOver(turn * 3 % 10);
    }
    // Merging is stopped and the animations get a second to end, since grid and save are compared
    // only at rest.
    Rules().SetAutoComposeTime(0);
    game->Wait(1);

    std::vector<int> shown;
    for (const int level : Grid()) {
        if (level > 0) shown.push_back(1000 + level);
    }
    EXPECT_THAT(shown, ::testing::UnorderedElementsAreArray(SavedCards()));
    // Guards against a run in which hardly anything merged and the comparison was too easy.
    EXPECT_GT(std::ranges::max(shown), 1005);
}

TEST_F(MergePageTest, AMetRuleUnlocksOnceAndForFree) {
    LaunchWithCards({1001});
    Tap("ComposePage/Tabs/Arrow");
    EXPECT_EQ(TextOf("ComposePage/Locked/Rule"), T("OR_DEFEAT_LEVEL_12_BOSS_TO_UNLOCK_DIRECTLY"));
    Shot("unlock");
    Game().SetNowMapLevel(1013);
    // Leaving the tab and coming back makes the page look at the rule again.
    Tap("ComposePage/Tabs/Soldier");
    Tap("ComposePage/Tabs/Arrow");
    EXPECT_FALSE(IsShown("ComposePage/Locked/Unlock/Face/Line/Icon"));

    // Fetched before the tap hides it, so that a second click can be sent straight to the button.
    // Two heroes and one new card show that the second click did nothing.
    Node& button = game->Require(kUnlock);
    Tap(kUnlock);
    Input::SendClick(button);
    EXPECT_FALSE(IsShown("ComposePage/Locked"));
    EXPECT_FALSE(IsShown("ComposePage/Tabs/Arrow/Face/Lock"));
    EXPECT_THAT(Game().HeroInfos, SizeIs(2));
    EXPECT_THAT(SavedCards(), ElementsAre(1001, 2001));
    EXPECT_THAT(Grid(), ElementsAre(1));
}

TEST_F(MergePageTest, AnUnmetRuleUnlocksAfterAVideo) {
    LaunchWithCards({1001});
    Tap("ComposePage/Tabs/Knight");
    Tap(kUnlock);
    // The tap alone must not unlock anything; that waits for the end of the video.
    EXPECT_FALSE(Rules().IsHeroUnLock(ProfessionType::Knight));
    game->Wait(10);
    if (IsShown("Host/Video/Close")) Tap("Host/Video/Close");
    EXPECT_TRUE(Rules().IsHeroUnLock(ProfessionType::Knight));
    EXPECT_THAT(SavedCards(), ElementsAre(1001, 5001));
}

}  // namespace
}  // namespace twofold
