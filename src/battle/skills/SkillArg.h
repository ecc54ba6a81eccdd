#pragma once

#include <memory>
#include <span>

#include "engine/core/Ref.h"

namespace twofold {

class Character;
class SkillInfo;

// Who casts what at whom.
struct GameSkillInfo {
    Ref<Character> User;
    // Only a normal attack has one; other skills find their own.
    Ref<Character> Target;
    // Empty for the normal attack of a fighter without skills, whose arguments are then all 0.
    std::shared_ptr<const twofold::SkillInfo> SkillInfo;
};

// What one of a skill template's argument slots stands for.
enum class SkillArgType { None, Attack, Armor, AttackRate, Critical, Time };

// The strength of one cast, worked out from the skill's level. A 0 means that the template gives no
// such value, and the effect falls back on one of its own.
struct SkillArg {
    SkillArg() = default;
    SkillArg(std::span<const SkillArgType> argTypes, const GameSkillInfo& cast);

    float ArgAttack = 0;
    // Two effects read this as a share of maximum HP.
    float ArgArmor = 0;
    float ArgAttackRate = 0;
    float ArgCritical = 0;
    // In seconds, already shortened by the speed boost.
    float ArgDuration = 0;
};

}  // namespace twofold
