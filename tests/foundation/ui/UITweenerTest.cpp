/*
 * Checks what tweens do to their nodes: the value at a given moment, the callbacks at the end and
 * the return to rest after a press. Turning builds a node with a rotation tween towards 100 and
 * attaches the shared counting callback. The tests then run time forward and compare value and
 * count.
 */
#include "engine/core/Clock.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "foundation/ui/tween/TransformTweens.h"
#include "support/engine/UiTest.h"

namespace twofold {
namespace {

class UITweenerTest : public UiTest {
protected:
    TweenRotation* Turning(const std::string& attributes) {
        Node* node = Build(R"(<node><TweenRotation to="100" )" + attributes + "/></node>");
        auto* tween = node->GetComponent<TweenRotation>();
        tween->AddOnFinished(count);
        return tween;
    }

    int finished = 0;
    // One delegate object is shared by all tweens of a test, so adding it twice to the same tween
    // can be recognised as a repeat.
    EventDelegatePtr count = std::make_shared<EventDelegate>(EventDelegate{[this] { ++finished; }});
};

TEST_F(UITweenerTest, EachStyleIsWhereItShouldBeAfterOneAndAQuarterSeconds) {
    // With scaled time standing still, the tweens that move show that they run on unscaled time by
    // default; only the case with ignoreTimeScale off stays at 0.
    Clock::SetScale(0);
    // This curve returns its input unchanged, and it reaches up to 2 so that the spring's
    // overshoot to 105.1 is not cut off at 100.
    const std::string straight = R"( animationCurve="linear: 0 0, 2 2")";
    const struct {
        std::string attributes;
        float value;
        int finished;
    } cases[] = {
        {"", 100, 1},
        {R"(duration="0")", 100, 1},
        {R"(ignoreTimeScale="false")", 0, 0},
        {R"(playStyle="Loop")", 15.6f, 0},
        {R"(playStyle="PingPong")" + straight, 75, 0},
        {R"(delay="0.75" easeType="easeInCubic")" + straight, 12.5f, 0},
        {R"(duration="2.5" easeType="spring")" + straight, 105.1f, 0},
    };
    for (const auto& expected : cases) {
        finished = 0;
        TweenRotation* tween = Turning(expected.attributes);
        RunFor(1.25f);
        // Loop is a quarter into its second round, and the default curve gives 3 x 0.25² - 2 x
        // 0.25³ = 0.156. PingPong is on its way back at 0.75. The delayed tween has run for 0.5
        // seconds, and 0.5³ = 0.125.
        EXPECT_NEAR(tween->Value(), expected.value, 1.5) << expected.attributes;
        EXPECT_EQ(finished, expected.finished) << expected.attributes;
        tween->GetNode()->Destroy();
    }
}

TEST_F(UITweenerTest, ItPlaysBackAndCallsEachCallbackOnceAndAOneShotOnlyTheFirstTime) {
    TweenRotation* tween = Turning(R"(duration="0.1")");
    tween->AddOnFinished(count);
    tween->AddOnFinished(std::make_shared<EventDelegate>(EventDelegate{[this] { finished += 10; }, true}));
    RunFor(0.2f);
    tween->Toggle();
    RunFor(0.2f);
    EXPECT_EQ(tween->Value(), 0);
    // The first end adds 1 and 10, the second only 1. Calling the repeated callback twice would
    // give 14, and keeping the one-shot would give 22.
    EXPECT_EQ(finished, 12);
}

TEST_F(UITweenerTest, ItChangesOtherComponentsOfItsNode) {
    BuildUi(R"(<text name="T"><TweenText to="2.5" digits="2" duration="0"/><TweenAlpha to="0.5" duration="0"/>
        <TweenWidth to="40.4" duration="0"/></text>)");
    EXPECT_EQ(Get<Text>("T")->GetText(), "2.50");
    EXPECT_EQ(Get<Text>("T")->Alpha(), 0.5f);
    EXPECT_EQ(At("T")->Size().x, 40);
}

TEST_F(UITweenerTest, AButtonNeverStaysLookingPressed) {
    BuildUi(R"(<node name="B" size="200" scale="2"><Button/><UIButtonScale/><UIButtonOffset/></node>)");
    // Hiding has to come last, because B stays inactive after it and could not be pressed again.
    const std::function<void()> endings[] = {[this] { Input::ReleasePointer(PointOf("B")); },
                                             [this] { At("B")->SetActive(false); }};
    for (const auto& end : endings) {
        Input::PressPointer(PointOf("B"));
        RunFor(0.25f);
        // The pressed scale is absolute: 0.95, not 0.95 of the node's own 2, which must still come
        // back afterwards.
        EXPECT_EQ(At("B")->Scale(), Vec2(0.95f));
        EXPECT_EQ(At("B")->AnchoredPosition(), Vec2(2, -2));
        end();
        RunFor(0.25f);
        EXPECT_EQ(At("B")->Scale(), Vec2(2));
        EXPECT_EQ(At("B")->AnchoredPosition(), Vec2(0));
    }
}

}  // namespace
}  // namespace twofold
