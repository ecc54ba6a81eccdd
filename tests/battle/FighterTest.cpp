/*
 * Covers the parts of a single fighter inside a running battle: choosing and following targets,
 * attack speed, stuns, health, the state animator, the health bar and the pools. SetUpField
 * prepares a lone soldier among passive enemies, which a test then moves to where it needs them.
 * Tests on pooled objects dirty an object, let it go back, take the same one out again and look
 * for leftovers. The last test tears everything down and checks the statics.
 */
#include "battle/fighters/CharacterFigure.h"
#include "battle/fighters/CharacterState.h"
#include "battle/hud/AutoDespawnEff.h"
#include "battle/hud/HUDBar.h"
#include "battle/hud/HUDText.h"
#include "client/core/Utility.h"
#include "client/pvp/PVPModule.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/util/Pool.h"
#include "support/battle/BattleTest.h"

namespace twofold {
namespace {

class Fighters : public BattleTest {
protected:
    // A soldier who looks for a fight among enemies that only stand there, far off and hard to kill.
    void SetUpField() {
        Start({1001}, 1013);
        AwaitWave();
        Freeze();
        spawn = Map().EnemyBornPos.front();
        for (Character* foe : Fight().EnemyTeam.Members) {
            // Sent to the far end, so that the soldier meets only those foes that a test moves
            // close to it.
            foe->move->InitNowPos(Map().EndPos);
            foe->health->SetHP(1'000'000);
            // They stay active but look for no target, so they neither attack nor walk off by
            // themselves.
            foe->ai->AutoFindAttackTarget = false;
            foe->ai->IsActive = true;
        }
        Ally().EnterFight(spawn);
    }
    // Counts the bars in the shared HUD root, so one left behind by an earlier fight is counted
    // too.
    static std::size_t BarsShown() { return ModMenu::Ins()->goHUDRoot->GetComponentsInChildren<HUDBar>().size(); }

    Cell spawn{};
};

TEST_F(Fighters, OfTwoEquallyNearOpponentsTheOneDrawnFirstIsChosen) {
    SetUpField();
    // Switched off while the foes are placed; otherwise the soldier could pick the first one
    // before the second stands equally near.
    Ally().ai->IsActive = false;
    Foe(0).move->InitNowPos(spawn + Cell(-1, 0));
    Foe(1).move->InitNowPos(spawn + Cell(1, 0));
    RunFor(0.3f);
    Ally().ai->IsActive = true;
    ASSERT_TRUE(RunUntil([] { return Ally().attack->IsAttacking(); }, 1));
    EXPECT_EQ(Ally().attack->AttackTarget, &Foe(1));
}

TEST_F(Fighters, AFighterFollowsATargetThatLeavesItsReach) {
    SetUpField();
    // Putting the foe on the soldier's own cell starts the fight at once, so that the next move
    // takes it out of reach.
    Foe().move->InitNowPos(spawn);
    ASSERT_TRUE(RunUntil([] { return Ally().attack->IsAttacking(); }, 1));
    Foe().move->InitNowPos(Map().StartPos);
    ASSERT_TRUE(RunUntil([] { return !Ally().attack->IsAttacking(); }, 2));
    // The target is kept or found again, not merely dropped: the soldier must be after the same
    // foe once more.
    EXPECT_TRUE(RunUntil([] { return Ally().attack->AttackTarget == &Foe(); }, 10));
}

TEST_F(Fighters, TwoWhoHaltedOnOppositeSidesOfOneCellStillMeet) {
    SetUpField();
    Foe().move->InitNowPos(spawn);
    // Only the nodes are shifted; both fighters still count as being on the spawn cell. They stand
    // 1.6 apart, so a fighter that trusted the cell alone would think it had arrived and never
    // close the gap.
    Foe().GetNode()->SetPosition(Vec2(spawn) + Vec2(0.8f, 0));
    Ally().GetNode()->SetPosition(Vec2(spawn) - Vec2(0.8f, 0));
    EXPECT_TRUE(RunUntil([] { return Ally().attack->IsAttacking(); }, 2));
}

TEST_F(Fighters, TheAttackIntervalFollowsTheRatingAndTheSpeedBoost) {
    Start({1001});
    Ally().SetAttr({.HP = 1, .AttackRate = 1888}, {});
    EXPECT_NEAR(Ally().attack->AttackRate, 0.4167, 1e-3);
    Game().SpeedUp(2);
    // Double speed halves the interval: 0.4167 / 2 = 0.2083.
    EXPECT_NEAR(Ally().attack->AttackRate, 0.2083, 1e-3);
}

TEST_F(Fighters, TheFirstOfTwoStunsToRunOutFreesTheFighter) {
    Start({1001});
    Ally().move->Dizz(2);
    const Vec2 stood = Ally().Position();
    RunFor(1);
    // The second stun begins at 1 second and would last until 3. The hero still stands at 1.9 and
    // has moved by 2.1, so the end of the first stun frees it.
    Ally().move->Dizz(2);
    RunFor(0.9f);
    EXPECT_EQ(Ally().Position(), stood);
    RunFor(0.2f);
    EXPECT_NE(Ally().Position(), stood);
}

TEST_F(Fighters, FiguresOnOneCellStandApartWithoutMovingTheFighters) {
    SetUpField();
    Freeze();
    Foe().move->InitNowPos(spawn);
    RunFor(1.5f);
    EXPECT_EQ(Foe().Position(), Ally().Position());
    // Only the drawn figures part. The positions, on which the fight is reckoned, stay equal.
    EXPECT_GT(Length(Foe().figure->Centre() - Ally().figure->Centre()), 0.5);
}

TEST_F(Fighters, TheStateMachineReachesItsStatesWithoutTouchingTheLooks) {
    using Event = CharacterFSM::Event;
    Start({1001});
    Freeze();
    Character& hero = Ally();
    const Animator& states = *hero.GetNode()->Find("State")->GetComponent<Animator>();
    const Animator& gait = *hero.GetNode()->Find("Figure/Facing/Strike/Gait")->GetComponent<Animator>();
    // Copied into a string, so that it keeps the look from before the events.
    const std::string look(gait.CurrentState());
    // Leaving Skill sets its trigger, and Idle follows at once.
    std::string onLeavingSkill;
    Object listener;
    hero.state->FSM.OnSkillOut.Connect(&listener,
                                       [&](const std::any&) { onLeavingSkill = std::string(states.CurrentState()); });
    const struct {
        Event event;
        std::string_view state;
    } steps[] = {
        {Event::Move, "Run"},   {Event::Reach_position, "Idle"}, {Event::Attack, "Attack"}, {Event::Enemy_miss, "Idle"},
        {Event::Skill, "Idle"}, {Event::Skill_finish, "Idle"},   {Event::Move, "Run"},      {Event::Death, "Death"},
    };
    for (const auto& [event, state] : steps) {
        hero.state->ProcessEvent(event);
        EXPECT_EQ(states.CurrentState(), state) << static_cast<int>(event);
        EXPECT_EQ(gait.CurrentState(), look) << static_cast<int>(event);
    }
    EXPECT_EQ(onLeavingSkill, "Skill");
}

TEST_F(Fighters, APooledFighterGivesBackItsBarAndComesOutFresh) {
    Start({1001}, 1007);
    MeetBoss();
    Character& soldier = Ally();
    const int attack = soldier.attack->Attack;
    Game().CreateGame(GameMode::Normal);
    AwaitMap();
    AwaitWave();
    // The fighter must be the same object from the pool, or the checks after the next change would
    // say nothing about leftovers.
    ASSERT_EQ(&Ally(), &soldier);
    soldier.attack->SetTarget(Foe());
    // Boost, stun, target and low health are all left unfinished when the boss fight takes the
    // fighter away.
    soldier.attack->AddAttack(50, 100);
    soldier.attack->Dizz(100);
    soldier.health->SetHP(1);

    Game().FightBoss();
    // Two frames let the new fight set up its fighter, and they are too short for it to find a
    // target or start walking.
    RunFrames(2);
    ASSERT_EQ(&Ally(), &soldier);
    EXPECT_EQ(soldier.health->Share(), 1);
    EXPECT_EQ(soldier.attack->Attack, attack);
    EXPECT_TRUE(soldier.attack->IsActive);
    EXPECT_FALSE(soldier.attack->IsAttacking() || soldier.attack->AttackTarget || soldier.ai->MoveTarget);
    EXPECT_FALSE(soldier.move->IsMoving);
    // One bar for one fighter: a second would be the one from its earlier life.
    EXPECT_EQ(BarsShown(), 1u);
}

// Outside the campaign an apply keeps what health the fighter has, but never more than its new maximum.
TEST_F(Fighters, HealthStaysWithinItsMaximumAndAHealNeverTakesAnyAway) {
    Start({1001}, 1007);
    MeetBoss();
    Freeze();
    CharacterHealth& health = *Ally().health;
    Ally().SetAttr({.HP = 820}, {});
    // SetHP does not clip, so the fighter holds 816 until the next apply lowers it to the new
    // maximum of 420.
    health.SetHP(816);
    Ally().SetAttr({.HP = 420}, {});
    EXPECT_EQ(health.MaxHP, 420);
    EXPECT_EQ(health.HP, 420);

    const struct {
        int hp;
        int heal;
        int healed;
    } heals[] = {{300, 10, 310}, {415, 10, 420}, {420, 10, 420}, {300, -10, 300}, {816, 10, 816}};
    // 415 + 10 stops at the maximum of 420, a negative heal does nothing, and 816, already above
    // the maximum, is left alone instead of being cut down.
    for (const auto& [hp, heal, healed] : heals) {
        health.SetHP(hp);
        health.Cure(heal);
        EXPECT_EQ(health.HP, healed) << hp << " healed by " << heal;
    }
}

TEST_F(Fighters, NeitherARivalsNameNorItsRedBarOutlivesTheLadder) {
    Start({1001}, 1010);
    Game().EnterPVP();
    AwaitMap();
    // Bar and rival are noted before the ladder ends, because both go back to their pools and are
    // looked at again there.
    HUDBar& bar = *Foe().health->hudBar;
    const Color red = bar.imgHP->GetColor();
    Character& rival = Foe();
    Rules().PVP->OnGameExit();
    EXPECT_NE(rival.GetNode()->Name(), HUDBar::kRivalName);
    // Initialised for the player's own hero, the bar must set its colour anew and not keep the
    // red.
    bar.Init(*Ally().GetNode(), 1, "");
    EXPECT_NE(bar.imgHP->GetColor(), red);
}

TEST_F(Fighters, DamageNumbersDriftUnderTheBars) {
    Start({1001});
    AwaitWave();
    const Node& hud = *ModMenu::Ins()->goHUDRoot;
    // The null pointer is never read; its type alone tells the lambda which component to look for.
    const auto shown = [&hud]<class T>(T*) {
        return std::ranges::any_of(hud.Children(),
                                   [](const Node* child) { return child->IsActive() && child->GetComponent<T>(); });
    };
    ASSERT_TRUE(RunUntil([&] { return shown(static_cast<HUDText*>(nullptr)); }, 10));
    bool isBarBelow = false;
    // Later children are drawn over earlier ones, so from the first bar onwards no active number
    // may follow.
    for (const Node* child : hud.Children()) {
        if (!child->IsActive()) continue;
        isBarBelow |= child->GetComponent<HUDBar>() != nullptr;
        if (child->GetComponent<HUDText>()) EXPECT_FALSE(isBarBelow) << "a number is drawn over a bar";
    }
    EXPECT_TRUE(shown(static_cast<HUDBar*>(nullptr)));
}

TEST_F(Fighters, AReusedEffectForgetsWhomItFollowed) {
    Start({1001});
    const auto spawnEffect = [] {
        return Game().EffectPool->Spawn(Utility::Ins()->goEffHit6)->GetComponent<AutoDespawnEff>();
    };
    AutoDespawnEff* effect = spawnEffect();
    effect->SetFollowTarget(Ally().GetNode());
    ASSERT_TRUE(RunUntil([&] { return !effect->IsLive(); }, 1));
    // Only if the pool hands out the same effect does the position below show whether it still
    // follows the hero.
    ASSERT_EQ(spawnEffect(), effect);
    RunFrames(2);
    EXPECT_EQ(effect->GetNode()->Position(), Vec2(0));
}

TEST_F(Fighters, NothingOfTheBattleOutlivesARestart) {
    StartTeam(15, 1015);
    // Leaves the speed at 2, so that the last check sees whether the static value is reset along
    // with the objects.
    Game().SpeedUp(2);
    RunFor(15);
    Scenes::DestroyEverything();
    // Gives anything put off to a later frame the chance to run without the battle it belonged to.
    RunFrames(2);
    EXPECT_FALSE(GameManager::Ins() || GameManager::GameInfo);
    EXPECT_EQ(GameManager::SpeedTime, 1);
}

}  // namespace
}  // namespace twofold
