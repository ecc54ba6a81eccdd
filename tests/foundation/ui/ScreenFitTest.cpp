/*
 * Checks how a screen is divided into game area, bars and safe area. Two tests pass a ScreenShape
 * to ScreenLayout::Fit and read the numbers; the last drives the component in a built interface,
 * where frames must run after the resize before the nodes are read.
 */
#include "foundation/ui/ScreenFit.h"

#include "engine/device/Screen.h"
#include "foundation/ui/ScreenLayout.h"
#include "support/engine/UiTest.h"

namespace twofold {
namespace {

ScreenShape ShapeOf(Vec2 screen) {
    return {screen, {{0, 0}, screen}, {1125, 2436}, 2436.0f / 1125, 4.0f / 3};
}

TEST(ScreenLayoutTest, BarsCoverWhatIsTooTallOrTooWide) {
    const struct {
        Vec2 screen, game, bars;
    } cases[] = {
        {{1080, 1920}, {1370.25f, 2436}, {0, 0}},
        {{1080, 2520}, {1125, 2436}, {0, 95}},
        {{1536, 2048}, {1827, 2436}, {0, 0}},
        {{1600, 1920}, {1827, 2436}, {102, 0}},
    };
    // On 1080 x 2520 the width sets the scale, 1080 / 1125 = 0.96, so the screen is 2625 units
    // tall and (2625 - 2436) / 2 = 94.5 remains at each end, rounded up to 95.
    for (const auto& [screen, game, bars] : cases) {
        const ScreenLayout layout = ScreenLayout::Fit(ShapeOf(screen));
        EXPECT_LT(Length(layout.gameSize - game), 0.01) << screen.x << " x " << screen.y;
        EXPECT_EQ(layout.bars, bars) << screen.x << " x " << screen.y;
    }
}

TEST(ScreenLayoutTest, ASmallSafeAreaShowsTheWholeDesignShrunk) {
    ScreenShape shape = ShapeOf({1125, 2436});
    shape.safeArea = {{0, 100}, {1125, 2300}};
    ScreenLayout layout = ScreenLayout::Fit(shape);
    EXPECT_NEAR(layout.safeScale, 2200.0 / 2436, 1e-5);
    EXPECT_NEAR(layout.safeSize.y, 2436, 0.01);
    EXPECT_NEAR(layout.safeCentre.y, -18, 0.01);

    // With the margin the area's middle is (100 + 2300) / 2 = 1200, or -18 from the screen's 1218.
    // Without it the area starts at 0, and 1150 - 1218 = -68.
    shape.bottomMargin = false;
    layout = ScreenLayout::Fit(shape);
    EXPECT_NEAR(layout.safeCentre.y, -68, 0.01);
}

using ScreenFitTest = UiTest;

TEST_F(ScreenFitTest, FollowsTheWindow) {
    BuildUi(R"(<ScreenFit Canvas="." GameArea="Game" SafeArea="Game/Safe" LeftEdge="L" RightEdge="R" TopEdge="T"
        BottomEdge="B"/><node name="Game"><node name="Safe"/></node>
        <node name="L" anchor="left" fill="y"/><node name="R"/><node name="T"/><node name="B"/>)");
    EXPECT_TRUE(ScreenFit::Ins()->Fited());
    EXPECT_FALSE(At("L")->IsActive());
    Screen::SetSize({960, 960});
    RunFrames();
    EXPECT_NEAR(At("Game/Safe")->Size().x, 1440, 0.01);
    EXPECT_TRUE(At("L")->IsActive() && !At("T")->IsActive());
    EXPECT_NEAR(At("L")->WorldRect().max.x, -720, 1.01);
}

}  // namespace
}  // namespace twofold
