/*
 * Runs nodes, components, routines, scenes and signals through whole frames and checks what
 * happens in which order. Hooks, routines and listeners append to the one global list of events,
 * which the fixture empties before each test and TakeEvents empties between steps. Destroying a
 * node and loading a scene are checked after a further frame, since a handle still holds right
 * after Destroy.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "support/engine/EngineTest.h"

namespace twofold {
namespace {

using ::testing::ElementsAre;
using Events = std::vector<std::string>;

Events events;

Events TakeEvents() {
    return std::exchange(events, {});
}

struct Witness : Component {
    void Note(const char* what) { events.push_back(GetNode()->Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Thrower : Component {
    void OnUpdate() override { throw std::runtime_error("broken"); }
};

Coroutine<int> AnswerAfter(float seconds) {
    co_await Seconds(seconds);
    co_return 42;
}

// Awaits a nested coroutine, so the event appears only if the answer finds its way back to the
// outer routine.
Routine NoteAnswer(std::string who) {
    const int answer = co_await AnswerAfter(1);
    events.push_back(who + " " + std::to_string(answer));
}

// Switching the node off does not cut the routine short at once: it runs on to its next co_await
// and is never resumed from there.
Routine SwitchOffOwnNode(Node* node) {
    co_await NextFrame();
    node->SetActive(false);
    events.push_back("ran on");
    co_await NextFrame();
    events.push_back("resumed");
}

Routine ThrowLater() {
    co_await RealSeconds(0.5f);
    throw std::runtime_error("broken");
}

// The exception passes through the co_await, so the last event is never noted.
Routine AwaitThrower() {
    co_await ThrowLater();
    events.push_back("went on");
}

struct LifeCycle : EngineTest {
    LifeCycle() { events.clear(); }
};

TEST_F(LifeCycle, HooksComeInOrderAndHandlesEmptyAtTheEndOfTheFrame) {
    Node* parent = Node::Create("a");
    parent->SetActive(false);
    parent->AddComponent<Witness>();
    const Ref<Witness> child = Node::Create("b", parent)->AddComponent<Witness>();
    // Under an inactive parent not even OnCreate runs. Activation then calls each hook for parent
    // and child before the next hook begins.
    EXPECT_THAT(TakeEvents(), ElementsAre());

    parent->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start",
                                          "a update", "b update"));

    // Off and on again within a frame repeats disable and enable, but neither create nor start.
    child->GetNode()->SetActive(false);
    child->GetNode()->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("b disable", "b enable", "a update", "b update"));

    parent->Destroy();
    // Destroy takes effect at the end of the frame, so until then the handle still holds.
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    // A new node may reuse the old one's storage. The old handle must stay empty all the same, and
    // using it throws instead of reaching the newcomer.
    Node::Create("takes the freed slots")->AddComponent<Witness>();
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note("late"), std::logic_error);
    EXPECT_EQ(Stage::Get().NodeCount(), 1);
}

TEST_F(LifeCycle, AnExceptionIsCountedAndTheFrameGoesOn) {
    Node* node = Node::Create("a");
    node->AddComponent<Thrower>();
    node->AddComponent<Witness>();
    RunFrames();
    EXPECT_EQ(events.back(), "a update");

    // With its node gone, Thrower cannot throw again during the coming second. That leaves two
    // exceptions: one from its single update and one from AwaitThrower.
    node->Destroy();
    StartFreeTask(AwaitThrower());
    RunFor(1);
    EXPECT_EQ(events.back(), "a destroy");
    expectedExceptions = 2;
}

TEST_F(LifeCycle, ARoutineStopsWithItsNodeWhileAFreeTaskRunsToItsEnd) {
    Node* node = Node::Create("a");
    Component* owner = node->AddComponent<Component>();
    const RoutineHandle routine = owner->StartRoutine(NoteAnswer("routine"));
    StartFreeTask(NoteAnswer("task"));
    owner->StartRoutine(SwitchOffOwnNode(node));
    RunFrames();
    // Switching the node back on does not revive its routines.
    node->SetActive(true);
    EXPECT_FALSE(routine.IsRunning());

    // The wait of one second follows the scaled clock, so the two seconds at scale 0 do not count.
    // It ends in the 60th frame that does: 1 before the stop, then 58, then 1.
    Clock::SetScale(0);
    RunFor(2);
    Clock::SetScale(1);
    RunFrames(58);
    EXPECT_THAT(events, ElementsAre("ran on"));
    RunFrames();
    EXPECT_THAT(events, ElementsAre("ran on", "task 42"));
}

TEST_F(LifeCycle, KeptNodesSurviveASceneLoadButNotARestart) {
    AddAsset("scenes/Next.xml", "<node><node name='Inside'/></node>");
    const Ref<Node> old = Node::Create("old");
    // Kept although it is a child of a node that the load destroys.
    const Ref<Node> kept = Node::Create("kept", old);
    Scenes::Keep(kept);
    Scenes::Load("Next");
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Scenes::Find("Next/Inside"));
    EXPECT_THROW(Scenes::Load("Absent"), ContentError);

    StartFreeTask(NoteAnswer("task"));
    // This ends free tasks too, or "task 42" would be noted within the two seconds that follow.
    Scenes::DestroyEverything();
    RunFor(2);
    EXPECT_FALSE(kept);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(LifeCycle, ASceneAskedForBetweenFramesIsDrawnInTheNextOne) {
    AddAsset("scenes/First.xml", "<node><node name='Inside'/></node>");
    Scenes::Load("First");
    bool drawn = false;
    engine->Step(kFrame, [&] { drawn = Scenes::Find("First/Inside") != nullptr; });
    EXPECT_TRUE(drawn);
}

TEST_F(LifeCycle, ListenersMayComeAndGoDuringAnEmitAndEndWithTheirOwner) {
    Signal<> signal;
    Object first, second, added;
    auto shortLived = std::make_unique<Object>();
    // In the first emit, second is disconnected before its turn and added must wait for the next
    // emit. The lambda uses its captures after disconnecting itself, so the signal has to keep it
    // alive until it returns.
    signal.Connect(&first, [&] {
        events.push_back("first");
        signal.Disconnect(&first);
        signal.Disconnect(&second);
        signal.Connect(&added, [] { events.push_back("added"); });
    });
    signal.Connect(&second, [] { events.push_back("second"); });
    signal.Connect(shortLived.get(), [] { events.push_back("short"); });

    signal.Emit();
    shortLived.reset();
    signal.Emit();
    EXPECT_THAT(events, ElementsAre("first", "short", "added"));
}

}  // namespace
}  // namespace twofold
