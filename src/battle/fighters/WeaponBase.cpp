/*
 * Turns a direction into an animator state, which Move holds still and Attack lets run. Both need
 * the animator that OnCreate or InitWeapon has found, whichever comes first.
 */
#include "battle/fighters/WeaponBase.h"

#include "battle/fighters/CharacterCom.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

std::string_view StateOf(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return "AttackLeft";
        case MoveDirection::Right: return "AttackRight";
        case MoveDirection::Up: return "AttackUp";
        case MoveDirection::Down: return "AttackDown";
    }
    // Reached only by a value outside the enum.
    return {};
}

}  // namespace

TWOFOLD_COMPONENT(WeaponBase);

void WeaponBase::OnCreate() {
    FindAnimator();
}

// The fighter may set up its weapon before the weapon's own node has been created.
void WeaponBase::FindAnimator() {
    if (!animator) animator = GetComponent<Animator>();
}

void WeaponBase::InitWeapon(CharacterCom& user) {
    User = &user;
    FindAnimator();
    animator->SetInteger("AttackDown", 0);
}

void WeaponBase::Move(MoveDirection direction) {
    animator->Play(StateOf(direction));
    // Switched off only after Play, so that the weapon is held in the state for the new direction.
    animator->SetEnabled(false);
}

void WeaponBase::Attack(MoveDirection direction, float /*speed*/) {
    // An earlier Move may have left the animator off, and the swing would not run then.
    animator->SetEnabled(true);
    animator->Play(StateOf(direction));
}

}  // namespace twofold
