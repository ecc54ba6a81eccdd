/*
 * Checks the order in which stacked pages and dialogs are told that they are shown, paused,
 * covered, resumed and closed. Each probe appends its news to one global string and then runs any
 * reaction registered for that news, which lets a test open or close dialogs from inside a
 * callback. The fixture puts page S at the bottom and clears both globals, so a test hears only
 * what it causes itself. Reading the string also empties it, so each check covers the time since
 * the last one.
 */
#include <map>

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/UIBehaviour.h"
#include "support/engine/UiTest.h"

namespace twofold {
namespace {

std::string heard;
// What to do, once, on hearing a piece of news such as "A.close".
std::map<std::string, std::function<void()>> reactions;

class StackProbe : public SingleUiBehaviour<StackProbe> {
public:
    void OnUIShow() override {
        SingleUiBehaviour::OnUIShow();
        Hear("show");
    }
    void OnUIShowArgs(int number, const std::string& word) { Hear(word + std::to_string(number)); }
    void OnUIClose() override {
        SingleUiBehaviour::OnUIClose();
        Hear("close");
    }
    void OnUIPause(bool cover) override { Hear(cover ? "covered" : "pause"); }
    void OnUIResume(bool fromCover) override { Hear(fromCover ? "uncovered" : "resume"); }

private:
    // Creation can trigger a reaction but is left out of the heard string, so the expected
    // sequences begin with notifications from the stack.
    void OnCreate() override { React("create"); }
    // The first letter is enough because an instance is named after its template, as in
    // \"B(Clone)\", and the templates have one-letter names.
    std::string News(const std::string& what) const { return GetNode()->Name().substr(0, 1) + "." + what; }
    void Hear(const std::string& what) {
        // The news is written down before the reaction runs, so it is heard even if the reaction
        // throws, and anything the reaction causes comes after it.
        heard += (heard.empty() ? "" : " ") + News(what);
        React(what);
    }
    void React(const std::string& what) {
        // extract takes the entry out of the map before the call. The reaction therefore runs once
        // even if it brings about the same news again, and the handle keeps the function alive
        // meanwhile.
        if (const auto reaction = reactions.extract(News(what))) reaction.mapped()();
    }
};
TWOFOLD_COMPONENT(StackProbe);

class UIStackTest : public UiTest {
protected:
    UIStackTest() {
        for (const std::string name : {"S", "T", "A", "B"}) {
            AddAsset("templates/" + name + ".xml", R"(<image size="400" touch="true"><StackProbe/></image>)");
        }
        BuildUi(R"(<node name="Menu" fill="parent"><Canvas order="100"/><ModMenu/></node>)");
        stack = ModMenu::Ins();
        screen = stack->Cover({"S"});
        reactions.clear();
        heard.clear();
    }

    // Item 0 of such a group is the background and item 1 the dialog, which is what the indexes
    // given to Shows and Order refer to.
    Ref<UIGroup> Open(const std::string& name) { return stack->Overlay({kAlphaBG, name}); }
    static std::string Heard() { return std::exchange(heard, {}); }
    static bool Shows(const Ref<UIGroup>& group, int item) { return group->Items[item].Instance->IsActive(); }
    static int Order(const Ref<UIGroup>& group, int item) { return group->Items[item].InstanceCanvas->SortingOrder(); }

    ModMenu* stack;
    Ref<UIGroup> screen;
};

TEST_F(UIStackTest, DialogsStackUpWithOneVisibleBackground) {
    const auto a = stack->Overlay({kAlphaBG, "A"}, UIArgs::For<StackProbe>(7, "args"));
    const auto b = Open("B");
    EXPECT_EQ(Heard(), "S.pause A.show A.args7 A.pause B.show");
    // Orders rise by 20 per item from the canvas's 100: S 100, A's background 120, A 140, B's
    // background 160, B 180.
    EXPECT_EQ((std::vector{Order(screen, 0), Order(a, 1), Order(b, 0), Order(b, 1)}),
              (std::vector{100, 140, 160, 180}));
    EXPECT_FALSE(Shows(a, 0));
    EXPECT_EQ(StackProbe::Ins()->GetNode(), At("Menu/Group/B(Clone)"));

    stack->Back(true);
    EXPECT_EQ(Heard(), "B.close A.resume");
    EXPECT_TRUE(Shows(a, 0));
    EXPECT_EQ(b.Get(), nullptr);
    // Ins() followed the probe shown last, which was B. Closing B leaves it null, although A is
    // still open.
    EXPECT_EQ(StackProbe::Ins(), nullptr);
    EXPECT_TRUE(stack->HasDialog());
}

TEST_F(UIStackTest, ACoveredPageComesBackAsItWas) {
    const auto a = Open("A");
    const auto b = Open("B");
    Heard();
    stack->Cover({"T"});
    EXPECT_FALSE(Shows(screen, 0) || Shows(b, 1) || stack->HasDialog());
    stack->Back(true);
    // Covering reaches the whole page from the bottom up, dialogs already paused included. On the
    // way back each gets only its uncovering: B was on top, so nobody is resumed.
    EXPECT_EQ(Heard(), "S.covered A.covered B.covered T.show T.close S.uncovered A.uncovered B.uncovered");
    EXPECT_TRUE(Shows(screen, 0) && Shows(b, 0) && !Shows(a, 0));
}

TEST_F(UIStackTest, BackToClosesEverythingAboveAndAStrangerEmptiesTheStack) {
    const auto a = Open("A");
    stack->Cover({"T"});
    Heard();
    stack->BackTo(screen, true);
    stack->BackTo(screen, true);
    EXPECT_EQ(Heard(), "T.close A.close S.uncovered S.resume");
    // Group a was closed by the first BackTo and is no longer in the stack, so going back to it
    // closes all that is left, here S. The Back that follows finds nothing and only logs.
    stack->BackTo(a, true);
    stack->Back(true);
    EXPECT_EQ(Heard(), "S.close");
    EXPECT_TRUE(WasLogged("没有任何界面可以回退"));
}

TEST_F(UIStackTest, ADialogClosesItsOwnGroupWhereverItLiesAndOnlyOnce) {
    Open("A");
    // The pointer has to be fetched before B opens, because Ins() then moves on to B.
    StackProbe* late = StackProbe::Ins();
    const auto b = Open("B");
    Heard();
    late->Close();
    late->Close();
    // S is not resumed, since B still lies above it.
    EXPECT_EQ(Heard(), "A.close");
    EXPECT_TRUE(Shows(b, 0));

    late = StackProbe::Ins();
    stack->Cover({"T"});
    Heard();
    late->Close();
    stack->Back(true);
    // B closed while hidden under T, so S has no dialog above it when T goes and is both uncovered
    // and resumed.
    EXPECT_EQ(Heard(), "B.close T.close S.uncovered S.resume");
}

TEST_F(UIStackTest, NotificationsKeepTheirOrderWhenACallbackOpensOrClosesADialog) {
    const std::function<void()> openB = [this] { Open("B"); };
    const std::function<void()> back = [this] { stack->Back(true); };
    const std::tuple<std::string, std::function<void()>, std::string> cases[] = {
        {"A.create", openB, "S.pause A.show A.x1 A.pause B.show A.close"},
        {"A.show", openB, "S.pause A.show A.x1 A.pause B.show A.close"},
        {"S.pause", openB, "S.pause A.show A.x1 A.pause B.show A.close"},
        {"A.show", back, "S.pause A.show A.x1 A.close S.resume"},
        {"A.close", openB, "S.pause A.show A.x1 A.close S.resume S.pause B.show"},
        {"S.resume", openB, "S.pause A.show A.x1 A.close S.resume S.pause B.show"},
    };
    for (const auto& [news, reaction, expected] : cases) {
        reactions[news] = reaction;
        // Overlay returns before Close is called, so openings asked for during A's creation or
        // showing are done by then: B is on top and S stays paused. When the reaction was to go
        // back, the group is already closed and Close must add no second A.close.
        stack->Close(stack->Overlay({kAlphaBG, "A"}, UIArgs::For<StackProbe>(1, "x")), true);
        EXPECT_EQ(Heard(), expected) << news;
        // Some cases leave B open; closing it and discarding the news gives the next case a clean
        // start.
        stack->BackTo(screen, true);
        Heard();
    }
}

TEST_F(UIStackTest, AThrowingCallbackOrAMissingTemplateLeavesTheStackSound) {
    expectedExceptions = 1;
    reactions["S.pause"] = [] { throw std::runtime_error("broken"); };
    // The exception must not leave this call, and the template that does not exist must not keep A
    // from being shown.
    stack->Overlay({"Nowhere", "A"});
    stack->Back(true);
    EXPECT_EQ(Heard(), "S.pause A.show A.close S.resume");
}

TEST_F(UIStackTest, AnInstanceThatIsNotDestroyedIsReused) {
    const Ref<Node> first = Open("A")->Items[1].Instance;
    stack->Back(false);
    RunFrames();
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(Open("A")->Items[1].Instance.Get(), first.Get());
}

TEST_F(UIStackTest, TheBackgroundClosesOneDialogPerTapOrBackKeyUnlessItBlocks) {
    const auto blocking = stack->Overlay({kAlphaBGBlock, "T"});
    const auto a = Open("A");
    Open("B");
    // A tap on the dialog itself does not reach the background, so only the back key counts here
    // and closes B alone.
    Tap("Menu/Group/B(Clone)");
    Input::PressBack();
    RunFrames(3);
    EXPECT_EQ(stack->TopGroup(), a.Get());
    // Of these three inputs one closes A. The others must leave T open, because its background
    // blocks.
    TapAt({5, 5});
    TapAt({5, 5});
    Input::PressBack();
    RunFrames();
    EXPECT_EQ(stack->TopGroup(), blocking.Get());
}

}  // namespace
}  // namespace twofold
