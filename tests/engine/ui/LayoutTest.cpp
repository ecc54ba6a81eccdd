/*
 * Builds small UI trees from markup and checks the rectangles and font sizes the layout gives
 * them. A change made to a finished tree is checked after RunFrames, which lets the layout run
 * again. World coordinates start at the centre of the root element with y pointing up, so a root
 * of 500 by 100 spans -250 to 250 and -50 to 50.
 */
#include "engine/ui/Text.h"
#include "support/engine/UiTest.h"

namespace twofold {
namespace {

class LayoutTest : public UiTest {
protected:
    Rect RectOf(const std::string& path) const { return At(path)->WorldRect(); }
};

TEST_F(LayoutTest, ARowSharesSpareRoomAndClosesUpOverInactiveChildren) {
    BuildUi(R"(<row name="R" size="500 100" gap="10" padding="20 10" align="top-left">
        <node name="A" size="100 40" anchor="bottom-right"/>
        <node name="B" fill="y"><LayoutItem flex="1"/></node>
        <node name="C" size="50"/>
        <node name="Back" fill="parent"><LayoutItem ignore="true"/></node></row>)");
    // The padding leaves x from -230 to 230 and y from -40 to 40. A sits at the top left despite
    // its own anchor, and B gets the spare width: 460 - 100 - 50 - 2 * 10 = 290, so -120 to 170.
    EXPECT_EQ(RectOf("R/A"), (Rect{{-230, 0}, {-130, 40}}));
    EXPECT_EQ(RectOf("R/B"), (Rect{{-120, -40}, {170, 40}}));
    EXPECT_EQ(RectOf("R/Back"), RectOf("R"));
    At("R/A")->SetActive(false);
    RunFrames();
    // The gap beside A goes with it: 460 - 50 - 10 = 400.
    EXPECT_EQ(RectOf("R/B"), (Rect{{-230, -40}, {170, 40}}));
}

TEST_F(LayoutTest, NestedGroupsFollowAChangedTextWithinTheFrame) {
    BuildUi(R"(<column name="Outer" fit="both" padding="5"><column name="Inner" width="300" fit="y">
        <text name="T" fill="x" text="short"/></column></column>)");
    const float oneLine = At("Outer")->Size().y;
    Get<Text>("Outer/Inner/T")->SetText("a text that is far too long for a single line of this width");
    RunFrames();
    EXPECT_GT(At("Outer")->Size().y, 2 * oneLine);
    // Only the outer padding separates the two sizes, 5 on either side and so 10 in both
    // directions.
    EXPECT_EQ(At("Outer")->Size(), At("Outer/Inner/T")->Size() + 10.0f);
}

// The second label has to shrink, and the first follows it until the second is shorter.
TEST_F(LayoutTest, LabelsOfOneNameInAGroupShareTheSizeOfTheOneThatShrankMost) {
    BuildUi(R"(<node name="G" size="600 300"><TextSizeGroup labels="L"/>
        <text name="L" size="300 50" wrap="false" fontSize="40" text="short"/>
        <node name="Row"><text name="L" size="300 50" wrap="false" fontSize="40" text="a much longer caption"/></node>
        <text name="Other" size="300 50" fontSize="40" text="alone"/></node>)");
    RunFrames();
    const auto sizes = [this] {
        std::vector<float> all;
        for (const Text* label : At("G")->GetComponentsInChildren<Text>()) all.push_back(label->Layout().FontSize());
        return all;
    };
    // Index 1 is the label inside Row, since the labels come in tree order.
    const float shrunk = sizes()[1];
    EXPECT_LT(shrunk, 30);
    // Other keeps its 40 because the group goes by the name L.
    EXPECT_EQ(sizes(), (std::vector<float>{shrunk, shrunk, 40}));
    Get<Text>("G/Row/L")->SetText("long enough");
    RunFrames();
    const float lessShrunk = sizes()[0];
    EXPECT_GT(lessShrunk, shrunk);
    EXPECT_EQ(sizes()[0], sizes()[1]);

    // Labels that come, go or come back later count from then on.
    At("G/Row")->SetActive(false);
    RunFrames();
    EXPECT_EQ(sizes()[0], 40);
    // Added while Row is inactive, this label first takes part when Row is switched on.
    Node* later = Node::Create("L", At("G/Row"));
    later->SetSize({300, 50});
    Text* longest = later->AddComponent<Text>();
    longest->SetWraps(false);
    longest->SetText("the longest caption of them all");
    At("G/Row")->SetActive(true);
    RunFrames();
    EXPECT_LT(sizes()[0], lessShrunk);
    EXPECT_EQ(sizes()[0], sizes()[1]);
}

TEST_F(LayoutTest, ATextGivesWayRatherThanPushItsNeighbourOut) {
    BuildUi(R"(<row name="R" size="300 80"><text name="T" text="a rather long caption"/>
        <node name="Icon" size="80"/></row>)");
    // The icon keeps its 80 and ends at the row's right edge, which leaves the text at most 220.
    EXPECT_NEAR(RectOf("R/Icon").max.x, 150, 0.01);
    EXPECT_NEAR(RectOf("R/T").min.x, -150, 0.01);
}

TEST_F(LayoutTest, AGridWrapsAndLeavesAMovedChildAloneUntilSomethingChanges) {
    BuildUi(R"(<grid name="G" width="210" cell="100 50" gap="10" fit="y"><node/><node/><node name="C"/></grid>)");
    // Two cells and a gap fill the width, 100 + 10 + 100, so C starts a second row and the height
    // becomes 50 + 10 + 50 = 110.
    EXPECT_EQ(RectOf("G/C"), (Rect{{-105, -55}, {-5, -5}}));
    At("G/C")->SetPosition({400, 0});
    RunFrames(2);
    EXPECT_EQ(At("G/C")->Position(), Vec2(400, 0));
}

}  // namespace
}  // namespace twofold
