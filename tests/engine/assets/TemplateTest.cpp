/*
 * Builds node trees from XML text and checks the components, included templates, rectangles and
 * error messages that result. Probe is the component the XML fills: its Bind ties attributes to
 * members, which the tests then read. Templates are added as assets before the Build that includes
 * them.
 */
#include <gmock/gmock.h>

#include "engine/scene/Binder.h"
#include "engine/scene/Stage.h"
#include "support/engine/EngineTest.h"

namespace twofold {
namespace {

struct Probe : Component {
    void Bind(Binder& bind) override {
        bind.Field("word", word);
        bind.Field("tint", tint);
        bind.Optional("target", target);
        bind.Optional("others", others);
        bind.Event("fired", fired);
        // Makes Add callable from event text, either bare, taking the number the signal emits, or
        // with a number of its own in brackets.
        bind.Action("Add", &Probe::Add);
    }
    void Add(int amount) { total += amount; }

    std::string word;
    Color tint;
    Ref<Node> target;
    std::vector<Ref<Probe>> others;
    Signal<int> fired;
    int total = 0;
};

TWOFOLD_COMPONENT(Probe);

using Templates = EngineTest;

TEST_F(Templates, IncludesFillParametersAndSlotsAndEventsReachTheirActions) {
    // The parameter extra has no default and does two jobs: it is the text of the event and the
    // condition for the node Extra.
    AddAsset("templates/Frame.xml", R"(
        <node size="10 10">
          <param name="title" default="none"/><param name="extra"/>
          <Probe word="[{title}]" fired="{extra}"/>
          <node name="Body"><slot/></node>
          <node name="Extra" if="{extra}"/>
        </node>)");
    // Inside the first use, the Probe element sets the tint of the template's own Probe, while
    // Item goes into the slot under Body. Only B gives extra, so only B gets the node Extra.
    Node* root = Build(R"xml(
        <node>
          <Probe target="#Body/Item" others="A|B" tint="@ink"/>
          <use template="Frame" name="A" size="30 20" title="hi"><Probe tint="#f00"/><node name="Item"/></use>
          <use template="Frame" name="B" extra="Probe.Add; Add(100)"/>
        </node>)xml");

    const Probe* probe = root->GetComponent<Probe>();
    EXPECT_EQ(probe->target->Path(), "Test(Clone)/A/Body/Item");
    EXPECT_EQ(probe->tint, Color::Parse("#2b1f3a"));
    EXPECT_EQ(root->Find("A")->Size(), Vec2(30, 20));
    EXPECT_EQ(probe->others[0]->word, "[hi]");
    EXPECT_EQ(probe->others[0]->tint, (Color{1, 0, 0}));
    EXPECT_EQ(probe->others[1]->word, "[none]");
    EXPECT_FALSE(root->Find("A/Extra"));
    EXPECT_TRUE(root->Find("B/Extra"));

    // The bare Probe.Add takes the emitted 7 and Add(100) its own number, which makes 107. Both
    // act on B's Probe, so the root's total stays 0.
    probe->others[1]->fired.Emit(7);
    EXPECT_EQ(probe->others[1]->total, 107);
    EXPECT_EQ(probe->total, 0);
}

TEST_F(Templates, RectanglesFollowTheirParent) {
    Node* root = Build(R"(
        <node size="100 200">
          <node name="Corner" anchor="top-right" pos="-5 -5" size="10 20"/>
          <node name="Bar" anchor="bottom" fill="x" margin="10 0 30 0" height="40"/>
        </node>)");
    // The root is centred on the origin, so its top right is (50, 100). The offset of -5 puts
    // Corner's own top right at (45, 95), and its size reaches back to (35, 75).
    EXPECT_EQ(root->Find("Corner")->WorldRect(), (Rect{{35, 75}, {45, 95}}));
    // Filling x takes the parent's -50 to 50 less the margins, 10 on the left and 30 on the right,
    // which leaves -40 to 20.
    EXPECT_EQ(root->Find("Bar")->WorldRect(), (Rect{{-40, -100}, {20, -60}}));

    root->SetSize({200, 200});
    root->SetScale(2);
    // Anchors are worked out in the parent's units and then scaled: Corner's top right is 100 - 5
    // = 95, doubled to 190. Its size doubles too.
    EXPECT_EQ(root->Find("Corner")->WorldRect(), (Rect{{170, 150}, {190, 190}}));
    // The margins double with the scale: -100 + 10 is -90 and becomes -180, and 100 - 30 is 70 and
    // becomes 140.
    EXPECT_EQ(root->Find("Bar")->WorldRect(), (Rect{{-180, -200}, {140, -120}}));
}

TEST_F(Templates, AFaultNamesItsFileAndLineAndLeavesNothing) {
    AddAsset("templates/Loop.xml", "<use template='Loop'/>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonesuch/>", "Test.xml:2: unknown component Nonesuch"},
        {"<Probe\nwrod='x'/>", "Test.xml:3: Probe has no attribute wrod"},
        {"<Probe target='Absent'/>", "Test.xml:2: target names Absent"},
        {"<Probe others='A'/><node name='A'/>", "Test.xml:2: A lacks the component"},
        {"<Probe fired='Probe.Absent'/>", "Test.xml:2: unknown action Probe.Absent"},
        {"<Probe tint='red'/>", "Test.xml:2: tint=\"red\" should be a colour"},
        {"<node style='absent'/>", "Test.xml:2: unknown style absent"},
        {"<node size='1 x'/>", "Test.xml:2: size="},
        {"<use template='Absent'/>", "Test.xml:2: unknown template Absent"},
        {"<use template='Loop'/>", "Loop.xml:1: the template Loop includes itself"},
        {"<node>", "Test.xml:2:"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([&] { Build(std::string("<node>\n") + xml + "</node>"); },
                    ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr(message)));
    }
    // Each failed build must take back the nodes it had already made, so none may be left once
    // frames have run.
    RunFrames();
    EXPECT_EQ(Stage::Get().NodeCount(), 0);
}

}  // namespace
}  // namespace twofold
