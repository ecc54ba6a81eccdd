/*
 * Sends touches and drags to a small canvas and checks which node hears which pointer events, and
 * when a button clicks. Listener collects the events of the card and the cell as one string, and
 * the fixture counts the button's clicks. Pull leaves the pointer pressed, so those tests release
 * it themselves; Drag and Tap are whole gestures. After a direct call on Input a frame has to run
 * before its effect is checked.
 */
#include "engine/ui/Input.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitTest.h"
#include "support/engine/UiTest.h"

namespace twofold {
namespace {

// Writes down every pointer event that its node gets.
class Listener : public Component,
                 public PointerPressHandler,
                 public PointerClickHandler,
                 public DragHandler,
                 public DropHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    // Moves are left out of the record, so the expected strings do not depend on how many there
    // are.
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override { heard += "end:" + NameOf(event.over); }
    void OnDrop(const PointerEvent& event) override { heard += "drop:" + NameOf(event.dragged); }

    std::string heard;

private:
    static std::string NameOf(const Node* node) { return node ? node->Name() : "none"; }
};

class InputTest : public UiTest {
protected:
    InputTest() {
        // A touch on the card hits the icon inside it and has to bubble up to the card's Listener.
        // Cover lies over Buy at the same place but starts switched off, so only one test meets
        // it.
        BuildUi(R"(
            <node name="Card" size="200" pos="-300 0"><image name="Icon" size="100" touch="true"/></node>
            <node name="Cell" size="200" pos="300 0"><TouchArea/></node>
            <node name="Buy" size="200" pos="0 400"><Button face="Face"/><node name="Face"/></node>
            <image name="Cover" size="300" pos="0 400" touch="true" active="false"><CanvasGroup/></image>)");
        card = At("Card")->AddComponent<Listener>();
        cell = At("Cell")->AddComponent<Listener>();
        Get<Button>("Buy")->click.Connect(canvas, [this] { ++clicks; });
    }

    Listener* card;
    Listener* cell;
    int clicks = 0;
};

TEST_F(InputTest, ATapBubblesToTheNearestHandlerEvenWhenTheHandWobbles) {
    // A shift of 3 is too short to begin a drag, so the click still comes.
    Drag(PointOf("Card"), PointOf("Card") + Vec2(3, 0));
    EXPECT_EQ(card->heard, "down up click ");
}

TEST_F(InputTest, ADragDropsOnWhatLiesUnderThePointerAndIsNoClick) {
    Drag(PointOf("Card"), PointOf("Cell"));
    EXPECT_EQ(card->heard, "down begin up end:Cell");
    EXPECT_EQ(cell->heard, "drop:Card");
}

TEST_F(InputTest, SwitchingInputOffEndsADragWithoutADropAndDropsWhatComesMeanwhile) {
    Pull(PointOf("Card"), PointOf("Cell"));
    // Ends the drag at once with nothing under it. The tap made meanwhile is lost and not saved
    // up, and the later release no longer drops anything.
    Input::SetEnabled(false);
    Tap("Buy");
    Input::SetEnabled(true);
    Input::ReleasePointer(PointOf("Cell"));
    RunFrames();
    EXPECT_EQ(card->heard, "down begin up end:none");
    EXPECT_EQ(cell->heard, "");
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, ADraggedNodeMayBeDestroyedOnTheWay) {
    Pull(PointOf("Card"), PointOf("Cell"));
    // The node takes its Listener with it, so card must not be read from here on; only the cell is
    // asked.
    At("Card")->Destroy();
    RunFrames();
    Input::ReleasePointer(PointOf("Cell"));
    RunFrames();
    EXPECT_EQ(cell->heard, "");
}

TEST_F(InputTest, AButtonSinksWhilePressedAndClicksOnlyWhenReleasedOnIt) {
    Pull(PointOf("Buy"), PointOf("Cell"));
    // The face stays down although the pointer has left the button. It comes back up on release,
    // which is no click out there.
    EXPECT_LT(At("Buy/Face")->AnchoredPosition().y, 0);
    Input::ReleasePointer(PointOf("Cell"));
    RunFrames();
    EXPECT_EQ(At("Buy/Face")->AnchoredPosition().y, 0);
    EXPECT_EQ(clicks, 0);

    Tap("Buy");
    // SendClick counts as a click without any pointer, so together with the tap it makes 2.
    Input::SendClick(*At("Buy"));
    EXPECT_EQ(clicks, 2);
    Get<Button>("Buy")->SetInteractable(false);
    Tap("Buy");
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, WhatLiesOnTopGetsTheTouchUnlessItLetsTouchesThrough) {
    At("Cover")->SetActive(true);
    EXPECT_FALSE(TapReaches(PointOf("Buy"), *At("Buy")));
    Tap("Buy");
    EXPECT_EQ(clicks, 0);
    // The cover stays active but lets the touch through to the button beneath.
    Get<CanvasGroup>("Cover")->SetBlocksTouches(false);
    Tap("Buy");
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, TheBackKeyIsTakenOnceAndLastsOneFrame) {
    Input::PressBack();
    RunFrames();
    EXPECT_TRUE(Input::TakeBackKey());
    EXPECT_FALSE(Input::TakeBackKey());
    // This press is not taken, so it lapses: it would be pending after one frame but is gone after
    // the second.
    Input::PressBack();
    RunFrames(2);
    EXPECT_FALSE(Input::IsBackKeyPending());
}

}  // namespace
}  // namespace twofold
