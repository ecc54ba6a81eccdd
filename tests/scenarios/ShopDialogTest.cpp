/*
 * Buys diamond packs through the host's payment sheet and checks the shelf, the credit and the
 * diamonds that fly off a bought pack. A purchase goes from the pack's button through a waiting
 * dialog to the host's answer, and only a confirmed one changes the balance. The last test
 * replaces the catalogue with downloads to reach the loading and empty states of the shelf.
 */
#include "client/player/PlayerModule.h"
#include "drive/ScreenSurvey.h"
#include "engine/ui/Button.h"
#include "foundation/ui/ModTip.h"
#include "foundation/ui/SimpleScroller.h"
#include "screens/board/GameBoard.h"
#include "screens/dialogs/shop/ShopDialog.h"
#include "support/foundation/Patches.h"
#include "support/scenarios/OnlineScenario.h"

namespace twofold {
namespace {

using ShopDialogTest = OnlineScenario;

constexpr const char* kWaiting = "WaitingDialog(Clone)";

TEST_F(ShopDialogTest, APackIsCreditedOnlyWhenPaidAndTheWaitEndsEitherWay) {
    LaunchPastTutorials();
    const int diamonds = Player().Diamond();
    Tap("Top/Shop");
    EXPECT_EQ(game->Require("Packs").GetComponent<SimpleScroller>()->Count(), 6);
    EXPECT_EQ(TextOf("ShopItem(Clone)/Buy"), "$ 0.99");
    // The amount is shown behind a one-character sign, which has to go before the number can be
    // read.
    const int packSize = std::stoi(TextOf("ShopItem(Clone)/Amount").substr(1));

    Tap("ShopItem(Clone)/Buy");
    EXPECT_TRUE(IsShown(kWaiting));
    Shot("paying");
    Tap("Host/Pay/Cancel");
    EXPECT_FALSE(IsShown(kWaiting));
    EXPECT_EQ(Toast(), LocalizedUtil::T("UI_SHOPITEM_BTNCONSUMABLE"));
    EXPECT_EQ(Player().Diamond(), diamonds);

    Tap("ShopItem(Clone)/Buy");
    Tap("Host/Pay/Confirm");
    EXPECT_EQ(Toast(), "Purchase complete!");
    Tap("ShopDialog(Clone)/Content/Close");
    EXPECT_FALSE(IsShown("ShopDialog(Clone)"));

    // The new run must find the credit saved, and it starts in Chinese to show that the price
    // follows the language.
    Kill();
    language = "zh";
    Launch();
    EXPECT_EQ(Player().Diamond(), diamonds + packSize);
    Tap("Top/Shop");
    EXPECT_EQ(TextOf("ShopItem(Clone)/Buy"), "￥ 6");
}

class ShopEachLanguage : public ShopDialogTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Set in the constructor, so the language is in place before the test body launches the game.
    ShopEachLanguage() { language = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Shop, ShopEachLanguage, ::testing::Values("en", "zh", "zht", "es", "vi"));

TEST_P(ShopEachLanguage, ABoughtPacksDiamondsLeaveFromThePack) {
    LaunchPastTutorials();
    Tap("Top/Shop");
    // The last, whose picture lies well away from the middle of the screen.
    const std::vector<Node*> packs = game->Require("Packs").GetComponent<SimpleScroller>()->VisibleCells();
    ASSERT_EQ(packs.size(), 6u);
    // Taken before the purchase, as the place from which the icons must start.
    const Rect pack = packs.back()->WorldRect();
    game->TapAt(ScreenCenterOf(*packs.back()->GetComponentInChildren<Button>()->GetNode()));
    game->Tap("Host/Pay/Confirm");
    std::vector<const Node*> icons;
    // The search is part of the condition, so it stops at the first look that finds icons. Looking
    // later would catch them already on their way and outside the pack.
    ASSERT_TRUE(game->WaitUntil([&] {
        std::ranges::copy_if(ModTip::Ins()->GetNode()->Children(), std::back_inserter(icons),
                             [](const Node* child) { return child->Name() == "Eff_Diamond(Clone)"; });
        return !icons.empty();
    }));
    for (const Node* icon : icons) {
        EXPECT_TRUE(pack.Contains(icon->Position())) << icon->Position().x << ", " << icon->Position().y;
    }
    game->Wait(0.6);
    Shot("shop-diamonds-" + language);
}

TEST_F(ShopDialogTest, WithoutAShippedCatalogueItWaitsForTheServiceAndSaysWhenThatHasNothing) {
    GoOnline({});
    LaunchPastTutorials();
    // With this download in place the shelf has to load first, and then shows the one pack that
    // came.
    PlaceDownload(ResManager::PatchName("en/OfflineIAP"), BundleOf("text/OfflineIAP.txt", ""));
    ShopDialog::Show();
    EXPECT_TRUE(IsShown("Shelf/Loading"));
    ASSERT_TRUE(game->WaitUntil([this] { return !IsShown("Shelf/Loading"); }));
    EXPECT_EQ(game->Require("Packs").GetComponent<SimpleScroller>()->Count(), 1);
    EXPECT_FALSE(IsShown("Shelf/Empty"));
    GameBoard::ReturnTo();

    // A list without packs must lead to the notice of an empty shelf, not to endless loading.
    PlaceDownload(ResManager::PatchName("en/OfflineIAP"), BundleOf("text/OfflineIAP.txt", "[]"));
    Tap("Top/Shop");
    EXPECT_TRUE(IsShown("Shelf/Empty"));
    Inspect("shop-empty");
}

}  // namespace
}  // namespace twofold
