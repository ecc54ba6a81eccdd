/*
 * Converts a skill's whole-number parameters into the fractions and seconds of one cast, as the
 * template's slot types direct. Slots whose type is None, and casts without skill info, leave
 * their values at 0.
 */
#include "battle/skills/SkillArg.h"

#include "battle/GameManager.h"
#include "client/skill/SkillInfo.h"

namespace twofold {
namespace {

constexpr float kPercent = 100;

// Slot 0 has no parameter here; Attack reads AttackParam instead, whichever slot it stands in.
int GetArg(const SkillInfo& skill, std::size_t slot) {
    switch (slot) {
        case 1: return skill.Param1();
        case 2: return skill.Param2();
        case 3: return skill.Param3();
        default: return 0;
    }
}

}  // namespace

SkillArg::SkillArg(std::span<const SkillArgType> argTypes, const GameSkillInfo& cast) {
    if (!cast.SkillInfo) return;
    for (std::size_t slot = 0; slot < argTypes.size(); ++slot) {
        const auto value = static_cast<float>(GetArg(*cast.SkillInfo, slot));
        switch (argTypes[slot]) {
            case SkillArgType::None: break;
            case SkillArgType::Attack: ArgAttack = static_cast<float>(cast.SkillInfo->AttackParam()) / kPercent; break;
            // A parameter of 25 becomes 0.25.
            case SkillArgType::Armor: ArgArmor = value / kPercent; break;
            case SkillArgType::AttackRate: ArgAttackRate = value / kPercent; break;
            case SkillArgType::Critical: ArgCritical = value / kPercent; break;
            // A parameter of 6 at a SpeedTime of 2 lasts 3 seconds.
            case SkillArgType::Time: ArgDuration = value / static_cast<float>(GameManager::SpeedTime); break;
        }
    }
}

}  // namespace twofold
