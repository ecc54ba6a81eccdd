/*
 * Drives toggles, sliders, dropdowns, input fields and scroll views through simulated input and
 * checks the state and the nodes they control. Each test builds its widget from markup, sends
 * taps, drags or keys and runs frames where the result needs time. Pointer positions are screen
 * points, and one of them covers two canvas units here, so a drag of 40 scrolls by 80.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/engine/UiTest.h"

namespace twofold {
namespace {

class WidgetsTest : public UiTest {
protected:
    // The closing tap gives the field the focus, without which typed text would not reach it.
    InputField* BuildField(const std::string& attributes) {
        BuildUi(R"(<node name="F" size="300 100"><InputField label="#T" caret="#C" placeholder="#P" )" + attributes +
                R"(/><node name="L" fill="parent"><node name="P"/><text name="T" fill="parent" align="left"/>
                <node name="C" size="4 40"/></node></node>)");
        Tap("F");
        return Get<InputField>("F");
    }

    // The content is 3000 high in a view of 600, so offsets run from 0 to 2400. First is visible
    // at offset 0, while Below lies wholly under the lower edge.
    ScrollView* BuildScrollView() {
        BuildUi(R"(<node name="S" size="400 600"><ScrollView content="C"/><node name="C" size="400 3000">
            <node name="First" anchor="top" size="400 200"><Button/></node>
            <node name="Below" anchor="top" pos="0 -700" size="400 200"><Button/></node></node></node>)");
        return Get<ScrollView>("S");
    }
};

TEST_F(WidgetsTest, AToggleFlipsAndAGroupKeepsExactlyOneOn) {
    BuildUi(R"(<node name="Lone" size="100" pos="0 300"><Toggle mark="M"/><node name="M"/></node>
        <row name="G"><ToggleGroup/><node name="A" size="100"><Toggle on="true"/></node>
        <node name="B" size="100"><Toggle/></node></row>)");
    Tap("Lone");
    EXPECT_TRUE(At("Lone/M")->IsActive());
    Tap("Lone");
    EXPECT_FALSE(At("Lone/M")->IsActive());
    Tap("G/B");
    // A second tap on the toggle that is on must not switch it off, or the group would have none
    // on.
    Tap("G/B");
    EXPECT_FALSE(Get<Toggle>("G/A")->IsOn());
    EXPECT_TRUE(Get<Toggle>("G/B")->IsOn());
}

TEST_F(WidgetsTest, ASliderFollowsThePointerWithinItsRange) {
    BuildUi(R"(<node name="S" size="400 100"><Slider bar="B" handle="H" max="100"/>
        <node name="B" fill="parent"/><node name="H" size="50"/></node>)");
    auto* slider = Get<Slider>("S");
    Drag(PointOf("S"), PointOf("S") + Vec2(50, 0));
    // 50 screen points are 100 units, so the pointer is 300 units into a width of 400, which is 75
    // of 100.
    EXPECT_FLOAT_EQ(slider->Value(), 75);
    EXPECT_EQ(At("S/B")->WorldRect(), (Rect{{-200, -50}, {100, 50}}));
    // The drag ends far beyond the right end, so the value stops at max.
    Drag(PointOf("S/H"), {540, 0});
    EXPECT_EQ(slider->Value(), 100);
    // A value that is not a number has no place on the bar, which is hidden instead.
    slider->SetValue(std::nanf(""));
    EXPECT_FALSE(At("S/B")->IsActive());
}

TEST_F(WidgetsTest, ADropdownUnfoldsOverItsNeighboursAndFoldsOnAnyTap) {
    AddAsset("templates/Item.xml", R"(<text size="300 100"/>)");
    // Later comes after D in the tree and covers y from -700 to -100, where the list hangs. Unless
    // the open list lay on top, the taps on Item2 would land on that button.
    BuildUi(R"(<node name="D" size="300 100"><Dropdown label="T" list="L" item="Item" options="a|b|c"/>
        <text name="T"/><column name="L" anchor="bottom" pivot="top" fit="both"/></node>
        <node name="Later" size="1000 600" pos="0 -400"><Button/></node>)");
    std::vector<int> chosen;
    Get<Dropdown>("D")->changed.Connect(canvas, [&](int index) { chosen.push_back(index); });
    // The second choice of Item2 changes nothing and is not reported. The last tap on D opens the
    // list again, for the tap outside to fold.
    for (const char* path : {"D", "D/L/Item2", "D", "D/L/Item2", "D"}) Tap(path);
    TapAt({10, 900});
    EXPECT_EQ(chosen, std::vector{2});
    EXPECT_EQ(Get<Text>("D/T")->GetText(), "c");
    EXPECT_FALSE(Get<Dropdown>("D")->IsUnfolded());
}

TEST_F(WidgetsTest, AFieldEditsWholeCharactersUpToItsLimit) {
    InputField* field = BuildField(R"(limit="4")");
    std::vector<std::string> finished;
    field->endEdit.Connect(canvas, [&](std::string text) { finished.push_back(text); });
    // The line break and the invalid byte are dropped without using up the limit. a, 勇, 者 and ệ
    // make four characters, so z is refused.
    Input::TypeText("a\n勇\xff者ệz");
    // Left puts the caret before ệ, Backspace removes 者, and Home with Delete removes a, which
    // leaves 勇ệ with the caret in front.
    for (const EditKey key : {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Delete}) Input::PressKey(key);
    Input::Compose("hao");
    // While a composition is open, Enter belongs to the input method and must not end the edit.
    Input::PressKey(EditKey::Enter);
    RunFrames();
    // The label shows the composition at the caret, but the text of the field does not contain it
    // yet.
    EXPECT_EQ(Get<Text>("F/L/T")->GetText(), "hao勇ệ");
    EXPECT_EQ(field->GetText(), "勇ệ");
    EXPECT_FALSE(At("F/L/P")->IsActive());

    Input::TypeText("好");
    // A tap elsewhere ends the edit and reports it once; what is typed afterwards goes nowhere.
    TapAt({10, 10});
    Input::TypeText("lost");
    RunFrames();
    EXPECT_EQ(finished, std::vector<std::string>{"好勇ệ"});
    EXPECT_EQ(field->GetText(), "好勇ệ");
}

TEST_F(WidgetsTest, AMaskedFieldShowsDotsKeepsItsCaretInViewAndTakesTheBackKey) {
    InputField* field = BuildField(R"(masked="true")");
    Input::TypeText(std::string(60, 'x'));
    RunFrames();
    EXPECT_EQ(Get<Text>("F/L/T")->GetText().find('x'), std::string::npos);
    // Sixty dots are wider than the field, so the text has to scroll to keep the caret just inside
    // the right edge at 150.
    EXPECT_NEAR(At("F/L/C")->Position().x, 146, 1);
    Input::PressBack();
    RunFrames();
    EXPECT_FALSE(field->IsFocused());
    // The field uses up the back key, so nothing else acts on the same press.
    EXPECT_FALSE(Input::IsBackKeyPending());
}

TEST_F(WidgetsTest, APressThatTurnsIntoAScrollIsNoClickAndGlidesOn) {
    ScrollView* view = BuildScrollView();
    // Below is outside the view and is cut off for hit tests as well as for display.
    EXPECT_EQ(HitTest(PointOf("S/C/Below")), nullptr);
    int clicks = 0;
    Get<Button>("S/C/First")->click.Connect(canvas, [&] { ++clicks; });
    // Pull leaves the pointer down, so the offset can be read before the release starts the glide.
    Pull(PointOf("S/C/First"), PointOf("S/C/First") + Vec2(0, 40));
    EXPECT_FLOAT_EQ(view->Offset(), 80);
    Input::ReleasePointer(Input::PointerPosition());
    RunFor(3);
    EXPECT_GT(view->Offset(), 150);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, AScrollViewSpringsBackAndTheWheelStopsAtTheEnd) {
    ScrollView* view = BuildScrollView();
    // Dragging down at the top pulls the content past its start, which gives a negative offset
    // until it springs back.
    Drag(PointOf("S"), PointOf("S") - Vec2(0, 100));
    EXPECT_LT(view->Offset(), 0);
    RunFor(1.5f);
    EXPECT_EQ(view->Offset(), 0);
    Input::MovePointer(PointOf("S"));
    Input::TurnWheel(-100);
    RunFor(1);
    // 3000 - 600 = 2400; the wheel stops there, however far it is turned.
    EXPECT_NEAR(view->Offset(), 2400, 0.01);
}

}  // namespace
}  // namespace twofold
