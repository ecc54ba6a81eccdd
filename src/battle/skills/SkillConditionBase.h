#pragma once

#include <vector>

#include "battle/skills/SkillAim.h"
#include "battle/skills/SkillBase.h"

namespace twofold {

class SkillAffectBase;

// Decides where a skill object goes and whom a cast touches, and hands each of those to its effects.
class SkillConditionBase : public SkillBaseAssist {
public:
    // The effects that follow this condition in the template, up to the next condition.
    std::vector<Ref<SkillAffectBase>> Affects;

    void Affect(Character& user, Character* target);
    // Whom a cast is aimed at; most conditions aim at the caster's attack target or where it stands.
    virtual SkillAim Aim() const { return SkillAim::Target; }

protected:
    void OnCreate() override;
    // A cast begins.
    virtual void OnSlotAffect() = 0;

    Character& User() const { return *skillBase->SkillInfo.User; }
    bool IsOpponent(const Character& fighter) const;
    bool IsWithin(const Character& fighter, float range) const;
    Vec2 AimPoint(const Character& fighter) const;
    void PlaceAt(const Character& fighter);
    void AffectWithHitEffect(Character& fighter);
};

}  // namespace twofold
