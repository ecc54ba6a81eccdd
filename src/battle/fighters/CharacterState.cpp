/*
 * Connects the hooks of the state machine to animator calls once, on creation, so that a later
 * ProcessEvent moves the body by itself. Running also turns the weapon, which is held still until
 * the run ends.
 */
#include "battle/fighters/CharacterState.h"

#include "battle/fighters/Fighter.h"
#include "battle/fighters/WeaponBase.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

constexpr float kIdleFade = 0.1f;

}  // namespace

TWOFOLD_COMPONENT(CharacterState);

void CharacterState::Bind(Binder& bind) {
    bind.Field("animator", animator);
}

void CharacterState::OnCreate() {
    CharacterCom::OnCreate();
    FSM.OnIdleIn.Connect(this, [this](const std::any&) { animator->CrossFade("Idle", kIdleFade); });
    FSM.OnRunIn.Connect(this, &CharacterState::OnRunIn);
    FSM.OnRunOut.Connect(this, &CharacterState::OnRunOut);
    FSM.OnAttackIn.Connect(this, [this](const std::any&) { animator->SetTrigger("Attack"); });
    FSM.OnSkillOut.Connect(this, [this](const std::any&) { animator->SetTrigger("Skill"); });
    FSM.OnDeathIn.Connect(this, [this](const std::any&) { animator->SetTrigger("Death"); });
}

void CharacterState::OnRunIn() {
    animator->SetInteger("Move", static_cast<int>(c->move->NowDiection));
    // A fighter without a weapon runs on the body's animation alone.
    if (WeaponBase* weapon = c->attack->Weapon) weapon->Move(c->move->NowDiection);
}

void CharacterState::OnRunOut() {
    // WeaponBase::Move switched the weapon's animator off, so without this it would stay frozen
    // after the run unless an attack followed.
    if (WeaponBase* weapon = c->attack->Weapon) weapon->animator->SetEnabled(true);
}

}  // namespace twofold
