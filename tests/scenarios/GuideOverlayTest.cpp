/*
 * Checks which clicks a guide tip answers, how its hole closes around a control, how guide markers
 * follow one another and where the balloon goes. The overlay tests note who hears a click, and in
 * what order, in one list, which SetUp connects after the launch because the tip belongs to the
 * running game. The BalloonPlace tests are plain geometry and need no game.
 */
#include "client/player/PlayerModule.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoleMask.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "support/scenarios/GuideScenario.h"
#include "tutorials/overlay/BalloonPlace.h"

namespace twofold {
namespace {

class GuideOverlayTest : public GuideScenario {
protected:
    static constexpr Vec2 kCorner{5, 5};

    void SetUp() override {
        LaunchPastTutorials();
        GuideTip::Ins()->onClick = [this] { heard.emplace_back("guide"); };
    }

    float HoleRadius() const { return game->Require("GuideTip/Mask").GetComponent<HoleMask>()->Radius(); }

    Names heard;
};

TEST_F(GuideOverlayTest, OnlyTheFingerAnswersATipAboutAControl) {
    Node* control = Node::Create("Control", &game->Require("GameBoard(Clone)"));
    control->SetSize({100, 60});
    control->AddComponent<Button>()->click.Connect(control, [this] { heard.emplace_back("control"); });
    EXPECT_FALSE(GuideTip::Show("Tip", {}, "GameBoard(Clone)/Nothing", true));
    EXPECT_FALSE(IsShown("GuideTip"));

    // With the clock stopped the hole is still wide, yet the finger must already answer. One tap
    // reaches the control first, then the guide.
    Clock::SetScale(0);
    ASSERT_TRUE(GuideTip::Show("Tip", {}, "GameBoard(Clone)/Control/", true));
    game->Wait(1);
    EXPECT_GT(HoleRadius(), 1100);
    game->Tap(kGuideFinger);
    EXPECT_EQ(heard, Names({"control", "guide"}));

    Clock::SetScale(1);
    game->Wait(4);
    // Half the diagonal of the 100 x 60 control: the root of 50 * 50 + 30 * 30 is 58.3. The finger
    // is twice that wide.
    EXPECT_NEAR(HoleRadius(), 58.3, 0.1);
    EXPECT_NEAR(game->Require(kGuideFinger).Size().x, 116.6, 0.1);
    game->TapAt(kCorner);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(GuideOverlayTest, OneClickAnywhereAnswersATipAboutNoControl) {
    GuideTip::Show("Tip");
    EXPECT_FALSE(IsShown(kGuideFinger));
    game->TapAt(kCorner);
    game->TapAt(kCorner);
    EXPECT_EQ(heard, Names{"guide"});
}

TEST_F(GuideOverlayTest, MarkersShowInTurnAndTheLastGoesByItself) {
    const TemplatePtr markers = Template::Parse({"Markers", "Markers.xml", R"(<node>
      <node name="Second" size="100" click="BtnClick"><GuideItem GuideIndex="2" goItem="Mark"/><node name="Mark"/></node>
      <node name="Third"><GuideItem GuideIndex="3" goItem="Mark"/><node name="Mark"/></node>
    </node>)"});
    markers->Instantiate(&game->Require("GameBoard(Clone)"));
    // Guide 1 makes index 2 the next marker. The tap moves the guide to 2, which brings up index
    // 3.
    Player().SetGuide(1);
    game->Frames(2);
    EXPECT_TRUE(IsShown("Second/Mark"));
    EXPECT_FALSE(IsShown("Third/Mark"));

    Tap("Second");
    EXPECT_FALSE(IsShown("Second/Mark"));
    EXPECT_TRUE(IsShown("Third/Mark"));
    game->Wait(3);
    EXPECT_FALSE(IsShown("Third/Mark"));
    // A click on a step already done must not take the guide back from 3.
    Tap("Second");
    EXPECT_EQ(PlayerPrefsAES::GetInt("Guide", 0), 3);
}

TEST(BalloonPlaceTest, MovesTheLeastThatKeepsItOnScreenAndOffItsTarget) {
    const Rect screen{{-100, -100}, {100, 100}};
    // The balloon is 60 x 20, so its centre stays within 70 across and 90 up or down. From (0,
    // -5), clearing the target downwards to -20 is a move of 15, upwards to 20 one of 25, so it
    // goes down.
    const struct {
        Vec2 wanted;
        Rect target;
        Vec2 place;
    } cases[] = {
        {{0, 50}, {{-10, -10}, {10, 10}}, {0, 50}},        // already fine
        {{120, -120}, {{-10, -10}, {10, 10}}, {70, -90}},  // off screen
        {{0, -5}, {{-10, -10}, {10, 10}}, {0, -20}},       // nearest below
        {{35, 0}, {{-10, -10}, {10, 10}}, {40, 0}},        // nearest beside
        {{0, -95}, {{-80, -100}, {80, -70}}, {0, -60}},    // no room below
        {{120, 0}, screen, {70, 0}},                       // no room at all
    };
    for (const auto& c : cases) EXPECT_EQ(BalloonPlace(Rect::Around(c.wanted, {60, 20}), screen, c.target), c.place);
}

TEST(BalloonPlaceTest, KeepsClearOfWhatTheTipSpeaksOfWhereThereIsRoom) {
    const Rect screen{{-100, -100}, {100, 100}};
    const Rect control{{-10, -10}, {10, 10}};
    const Rect below{{-100, -100}, {100, -10}};
    const Rect above{{-100, 10}, {100, 100}};
    // In the first case, clearing the text downwards means y = -50, a move of 45, against 25
    // upwards. In the second, the free strip is exactly the balloon's height; both sides are
    // equally far and the left is taken.
    const struct {
        Vec2 wanted;
        std::vector<Rect> reading;
        Vec2 place;
    } cases[] = {
        {{0, -5}, {{{-50, -40}, {50, -15}}}, {0, 20}},  // below the control lies a text
        {{0, -5}, {below, above}, {-40, 0}},            // only beside the control
        {{0, -5}, {screen}, {0, -20}},                  // no room: clear of the control alone
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BalloonPlace(Rect::Around(c.wanted, {60, 20}), screen, control, c.reading), c.place);
    }
}

}  // namespace
}  // namespace twofold
