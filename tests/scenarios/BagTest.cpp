/*
 * Plays the bag page and the bag dialog: their order, the sale of a whole grade, and the sale of a
 * single item from its sheet. The tests give items, tap through the confirmation and compare the
 * pot and the item ids left. Prices follow from the numbers given: grade 0 pays the second
 * argument of Give, grade 1 twice that.
 */
#include "support/client/EventCounter.h"
#include "support/scenarios/EquipmentScenario.h"

namespace twofold {
namespace {

using BagTest = EquipmentScenario;

constexpr const char* kPageList = "BagPage/Content";
constexpr const char* kSellGrade = "BagPage/Bottom/Sell";
constexpr const char* kConfirm = "CommonDialog(Clone)/Content/Bottom/Confirm";

TEST_F(BagTest, ListsTheBestFirstAndSellsOneGrade) {
    LaunchPastTutorials();
    Player().SetPot(0);
    Tap(kBagButton);
    const int weak = Give(kHelmet, 10, 1)->ID;
    const int other = Give(kHelmet, 20, 4)->ID;
    const int strong = Give(kBow, 30, 1)->ID;
    game->Frames(2);
    EXPECT_EQ(ItemsIn(kPageList), (std::vector{strong, other, weak}));
    EXPECT_FALSE(IsShown(kSellGrade));

    Tap("BagPage/Tabs/Grade1");
    EXPECT_EQ(ItemsIn(kPageList), (std::vector{strong, weak}));
    // The event belongs to the offer, not to the sale: it has been counted once although the
    // dialog was cancelled and the bag still holds three items.
    const EventCounter offers(GameModule::SellEquip);
    Tap(kSellGrade);
    Shot("sell-grade");
    Tap("CommonDialog(Clone)/Content/Bottom/Cancel");
    EXPECT_EQ(offers.count, 1);
    EXPECT_EQ(BagSize(), 3u);
    Tap(kSellGrade);
    Tap(kConfirm);
    EXPECT_TRUE(IsShown("BagPage/Content/Empty"));

    // Ends the game without an orderly quit, so the sale must already be saved.
    Kill();
    LaunchPastTutorials();
    Tap(kBagButton);
    EXPECT_EQ(ItemsIn(kPageList), std::vector{other});
    // Two items of grade 1 were sold: 2 * (10 + 30) = 80.
    EXPECT_EQ(Player().Pot(), 80);
}

TEST_F(BagTest, PaysOnlyForWhatWasOfferedAndReallySold) {
    LaunchPastTutorials();
    Player().SetPot(0);
    const auto wornMeanwhile = Give(kHelmet, 10);
    Give(kHelmet, 20);
    Tap(kBagButton);
    Tap("BagPage/Tabs/Grade0");
    Tap(kSellGrade);
    // The bag changes while the question is open: one offered helmet is put on and a new one
    // arrives. Confirming may sell just the helmet of 20 that was offered and is still in the bag.
    Soldier().Equip(wornMeanwhile, true);
    const auto wonMeanwhile = Give(kHelmet, 30);
    Tap(kConfirm);
    EXPECT_EQ(Player().Pot(), 20);
    EXPECT_EQ(Soldier().GetTypeEquip(EquipType::Helmet), wornMeanwhile);
    EXPECT_TRUE(wonMeanwhile->IsInBag());
    EXPECT_FALSE(IsShown("HUDText_Attr(Clone)")) << "attribute texts belong to the equipment page";
}

TEST_F(BagTest, AnItemSoldFromItsSheetLeavesTheBagDialog) {
    LaunchPastTutorials();
    Player().SetPot(0);
    Give(kHelmet, 10, 4);
    const int kept = Give(kHelmet, 20)->ID;
    Tap("LeftPage/Bag");
    // The grade 4 helmet of 10 stands before the grade 0 helmet of 20, and it sells for 200.
    Tap(FirstCell("BagDialog(Clone)/Content/Inset", "BagItem"));
    Tap("EquipInfoDialog(Clone)/Content/Bottom/Sell");
    Tap(kConfirm);
    EXPECT_EQ(ItemsIn("BagDialog(Clone)"), std::vector{kept});
    EXPECT_EQ(TextOf("GameBoard(Clone)/Pot"), "200");
}

}  // namespace
}  // namespace twofold
