/*
 * Works out numbers for effects, with fallbacks for a missing skill or factor.
 */
#include "battle/skills/SkillAffectBase.h"

#include "battle/fighters/Amounts.h"
#include "client/skill/SkillInfo.h"

namespace twofold {

float SkillAffectBase::TransferSkillEffect() const {
    const auto& skill = skillBase->SkillInfo.SkillInfo;
    return skill ? skill->TransferSkillEffect : 0;
}

int SkillAffectBase::Scaled(float factor, int stat) {
    // For a stat of 150, factor 0.5 gives 75 and factor 0 gives 150.
    return factor != 0 ? FloorTimes(factor, stat) : stat;
}

}  // namespace twofold
