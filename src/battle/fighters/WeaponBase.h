#pragma once

#include "battle/fighters/MoveDirection.h"
#include "engine/scene/Component.h"

namespace twofold {

class Animator;
class CharacterCom;

// Swings a weapon, or a whole creature that has none, in one of four directions.
class WeaponBase : public Component {
public:
    Ref<Animator> animator;
    Ref<CharacterCom> User;

    // Also sets the animator's integer "AttackDown" to 0.
    virtual void InitWeapon(CharacterCom& user);
    // Holds the weapon still, ready to strike that way.
    virtual void Move(MoveDirection direction);
    // The swing plays at its own pace, whatever `speed` says.
    virtual void Attack(MoveDirection direction, float speed);

protected:
    void OnCreate() override;

private:
    void FindAnimator();
};

}  // namespace twofold
