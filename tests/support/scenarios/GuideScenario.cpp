/*
 * Plays tutorials in the running game and checks what the player sees at each tip. A launch first
 * settles in the save which guides are still to come. From there the pointing finger leads: one
 * way of following inspects every tip until the guides end, the other taps along and stops at a
 * chosen control. The tip checks compare the balloon with the overlay, the control and the other
 * content of the same dialog or board page.
 */
#include "support/scenarios/GuideScenario.h"

#include "battle/GameManager.h"
#include "battle/fighters/Fighter.h"
#include "battle/modes/GameInfoBase.h"
#include "drive/ScreenSurvey.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "screens/board/GameBoard.h"
#include "screens/widgets/CoinDiamond.h"

namespace twofold {
namespace {

// Until the balloon has popped up and the hole has closed in.
constexpr double kLookSeconds = 0.9;
constexpr double kMapChangeSeconds = 0.6;

}  // namespace

void GuideScenario::LaunchWithGuides(const Names& toCome) {
    if (!game) Open();
    EndTutorials();
    // Comes after `EndTutorials`, whose effect it takes back for the named guides, and before
    // `Launch`, so that the game starts on the finished save.
    for (const std::string& guide : toCome) PlayerPrefsAES::SetBool(guide + "IsEnd", false);
    Launch();
}

GuideScenario::Names GuideScenario::Follow(const std::string& shotName) {
    Names controls;
    FollowGuides(*game, [&] {
        game->Wait(kLookSeconds);
        controls.push_back(GuideTip::Ins()->Target()->Name());
        // The name has already been added, so the shots count from 01: "shop" gives "shop-01",
        // then "shop-02".
        if (!shotName.empty()) Shot(fmt::format("{}-{:02}", shotName, controls.size()));
        ExpectReadableTip();
    });
    return controls;
}

void GuideScenario::FollowTo(const std::string& control) {
    while (WaitForFinger(*game)) {
        // Checked ahead of the tap, so the method returns with the control still untapped and the
        // finger on it.
        if (GuideTip::Ins()->Target()->Name() == control) return;
        game->Tap(kGuideFinger);
    }
    throw std::runtime_error("The finger never pointed at " + control);
}

void GuideScenario::LoseFight() {
    game->Wait(kMapChangeSeconds);
    ASSERT_TRUE(game->WaitUntil([] { return GameManager::GameInfo->EnemyTeam.IsAnyAlive(); }));
    // Loops over a copy, so that a death that changes `Members` cannot upset the iteration.
    for (const auto& hero : std::vector(GameManager::GameInfo->MyTeam.Members)) hero->health->DoDeath();
}

void GuideScenario::ExpectReadableTip() {
    const Node& control = *GuideTip::Ins()->Target();
    SCOPED_TRACE(control.Path());
    Node& overlay = game->Require("GuideTip");
    const Rect screen = overlay.WorldRect();
    const Rect balloon = game->Require(kBalloon).WorldRect();
    // The intersection equals the balloon only when no part of it sticks out of the overlay.
    EXPECT_EQ(balloon.Intersection(screen), balloon);
    ExpectNoTextSpills();
    if (CoinDiamond* wallet = CoinDiamond::Ins(); wallet && wallet->IsLive()) ExpectFlightsPassUnder(kBalloon);
    // When the finger's target is the whole board, the checks for a balloon beside the control do
    // not apply.
    if (control.Name() == "GameBoard(Clone)") return;
    EXPECT_FALSE(balloon.Overlaps(control.WorldRect()));
    ExpectBalloonLeavesReadable(control);

    if (!control.GetComponent<PointerClickHandler>()) return;
    // The overlay is switched off so that the hit test meets what lies beneath it. The check is an
    // EXPECT, which carries on after a failure, so the overlay comes back either way.
    overlay.SetActive(false);
    EXPECT_TRUE(TapReaches(ScreenCenterOf(control), control)) << "something covers it";
    overlay.SetActive(true);
}

void GuideScenario::ExpectBalloonLeavesReadable(const Node& control) const {
    // The dialog that the control lies on, or its page of the board.
    constexpr std::string_view kHolder = "/Group/";
    const std::string path = control.Path();
    const auto screen = path.find(kHolder);
    ASSERT_NE(screen, std::string::npos) << path;
    // For "Root/Group/Shop(Clone)/Buy" the holder is found at 4, the search for the next slash
    // starts at 11, and the zone becomes "Root/Group/Shop(Clone)/". The closing slash keeps out
    // siblings whose names merely begin alike.
    std::string zone = path.substr(0, path.find('/', screen + kHolder.size()) + 1);
    if (zone.ends_with("/GameBoard(Clone)/")) {
        const auto page = std::ranges::find_if(
            kBoardPages, [&](const char* name) { return path.starts_with(zone + "Content/" + name + "/"); });
        // A control of the board itself, such as a page button, leaves the page shown to be read.
        const PageType shown = GameBoard::Ins()->CurPageType;
        if (page == std::end(kBoardPages) && shown == PageType::None) return;
        // The page type serves as an index here, so `kBoardPages` must keep the order of
        // `PageType`; `None` has already returned above.
        zone += std::string("Content/") +
                (page == std::end(kBoardPages) ? kBoardPages[static_cast<int>(shown)] : *page) + "/";
    }
    const Node& balloon = game->Require(kBalloon);
    const Canvas& canvas = *balloon.GetComponentInParents<Canvas>();
    const Rect world = balloon.WorldRect();
    const Rect shown{canvas.WorldToScreen(world.min), canvas.WorldToScreen(world.max)};
    for (const SurveyedNode& entry : SurveyScreen()) {
        if (!entry.node->Path().starts_with(zone)) continue;
        EXPECT_FALSE(shown.Overlaps(entry.rect))
            << "the balloon covers " << entry.node->Path() << " \"" << entry.text << "\" (" << language << ")";
    }
}

void GuideScenario::ExpectGameIsFree() const {
    EXPECT_FALSE(Guides().IsGuiding());
    EXPECT_FALSE(IsShown("GuideTip"));
    EXPECT_TRUE(Input::IsEnabled());
}

}  // namespace twofold
