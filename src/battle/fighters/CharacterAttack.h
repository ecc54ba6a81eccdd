#pragma once

#include "battle/fighters/CharacterCom.h"
#include "battle/fighters/MoveDirection.h"
#include "battle/fighters/Stun.h"
#include "battle/fighters/TimedBonus.h"
#include "battle/skills/Skill.h"

namespace twofold {

class WeaponBase;

// A fighter's attack values, and the cycle that strikes one target at a fixed interval.
class CharacterAttack : public CharacterCom {
public:
    int Attack = 0;
    // Seconds between two attacks.
    float AttackRate = 0;
    // In cells.
    int AttackRange = 0;
    float AttackCDTime = 0;
    int Hit = 0;
    int Critical = 0;
    int CriticalDamage = 0;
    Ref<Character> AttackTarget;
    // Cast with every attack.
    SkillSlot AttackSkill;
    // Deals the blow. A fighter without one leaves the damage to its attack skill.
    Ref<WeaponBase> Weapon;
    // False while stunned.
    bool IsActive = true;

    void Bind(Binder& bind) override;

    bool IsAttacking() const { return isAttacking_; }
    bool IsInRange(const Character& target) const;
    bool HasLivingTarget() const;
    // Halts the fighter and starts attacking.
    void SetTarget(Character& target);
    void StartAttack();
    void StopAttack();
    void PauseAttack() { isAttacking_ = false; }
    void ResumeAttack() { isAttacking_ = true; }
    void DoAttck();
    MoveDirection GetTargetDirection() const;
    void Dizz(float time);

    // Changes that take themselves back after `seconds`.
    void AddAttack(int amount, float seconds);
    void AddAttackRate(float amount, float seconds);
    void AddCritical(int amount, float seconds);

    void OnApplyHeroInfo(const std::shared_ptr<HeroInfo>& heroInfo, bool applyIntensity) override;
    void OnReset() override;
    void OnUpdate() override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void RefreshStats();
    void Strike(Character& target);
    void MoveOn();

    bool isAttacking_ = false;
    Stun stun_;
    TimedBonus<int> attackBonus_;
    // Kept as at normal speed, so that it stays in proportion when the speed boost starts or ends.
    TimedBonus<float> intervalBonus_;
    TimedBonus<int> criticalBonus_;
};

}  // namespace twofold
