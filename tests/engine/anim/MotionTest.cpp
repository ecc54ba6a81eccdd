/*
 * Runs tweens, animator states and trigger colliders for set stretches of time and checks where
 * the nodes stand. Each test builds its nodes, advances the engine with RunFor or RunFrames and
 * then reads the result, so every expected value depends on the time run before it.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "support/engine/EngineTest.h"

namespace twofold {
namespace {

using Motion = EngineTest;

TEST_F(Motion, ASequenceRunsItsStepsInTurnAndEndsWithItsOwner) {
    Node* node = Node::Create("a");
    int calls = 0;
    Tween::Sequence(node)
        .Append(Tween::MoveLocal(node, {10, 0}, 1))
        .Call([&] { ++calls; })
        .Append(Tween::MoveLocal(node, {10, 8}, 1))
        .Join(Tween::Scale(node, 3, 2))
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete([&] { calls += 10; });
    // With the time scale at zero, the sequence moves on only because of SetUnscaled.
    Clock::SetScale(0);

    // After 1.5 s the first move is over and the second is half way, so y is 4. The joined scaling
    // began with the second move and takes 2 s, so it is a quarter of the way from 1 to 3.
    RunFor(1.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->Position().x, 10, 1e-3);
    EXPECT_NEAR(node->Position().y, 4, 1e-3);
    EXPECT_NEAR(node->Scale().x, 1.5, 1e-3);

    // The sequence lasts 3 s in all. Had it outlived its node, OnComplete would have raised calls
    // to 11.
    node->Destroy();
    RunFor(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Motion, TheAnimatorFollowsTriggersAndReturnsToItsNextState) {
    Node* node = Build(R"(
        <node>
          <Animator>
            <state name="Idle" loop="true"><track node="Arm" y="linear: 0 0, 1 10"/></state>
            <state name="Swing" trigger="Attack" next="Idle"><track node="Arm" rotation="0 0, 0.5 90"/></state>
          </Animator>
          <node name="Arm" pos="0 5"/>
        </node>)");
    auto* animator = node->GetComponent<Animator>();
    const Node* arm = node->Find("Arm");
    // The loop is half way through its second pass. The track's 5 is added to the arm's own y of
    // 5.
    RunFor(1.5f);
    EXPECT_NEAR(arm->Position().y, 10, 1e-2);

    animator->SetTrigger("Attack");
    // Half of the 0.5 s swing gives 45 degrees. Swing has no y track, so y is back at the 5 of the
    // XML.
    RunFor(0.25f);
    EXPECT_NEAR(arm->Rotation(), 45, 1e-2);
    EXPECT_EQ(arm->Position().y, 5);
    RunFor(0.5f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(arm->Rotation(), 0);
}

// Keeps enters and exits in one string, so a single comparison checks order, repeats and absences.
struct ContactLog : Component, TriggerHandler {
    void OnTriggerEnter(Collider& other) override { text += "+" + other.GetNode()->Name(); }
    void OnTriggerExit(Collider& other) override { text += "-" + other.GetNode()->Name(); }
    std::string text;
};

TEST_F(Motion, AFastTriggerSkipsNothingOnItsWayButIsNotSweptToWhereItWasSpawned) {
    Build(R"(
        <node>
          <node name="Behind" pos="-5 0"><Collider radius="0.4"/></node>
          <node name="Hit" pos="20 0.5"><Collider size="1 1"/></node>
          <node name="Beside" pos="30 0.7"><Collider radius="0.4"/></node>
        </node>)");
    Node* shot = Build("<node pos='-10 0'><Collider radius='0.2' trigger='true'/></node>");
    const ContactLog* contacts = shot->AddComponent<ContactLog>();
    // This move comes before the first frame. Sweeping it from -10 would add Behind, at -5, to the
    // log.
    shot->SetPosition({0, 0});
    RunFrames();
    // The path along y = 0 touches Hit, which spans y from 0 to 1, but misses Beside: 0.7 is more
    // than the radii 0.4 + 0.2. The exit follows a frame later.
    shot->SetPosition({100, 0});
    RunFrames();
    EXPECT_EQ(contacts->text, "+Hit");
    RunFrames();
    EXPECT_EQ(contacts->text, "+Hit-Hit");
}

}  // namespace
}  // namespace twofold
