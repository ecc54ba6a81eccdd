#pragma once

#include "battle/skills/SkillBase.h"

namespace twofold {

// One thing that a skill does to a fighter whom one of its conditions has picked.
class SkillAffectBase : public SkillBaseAssist {
public:
    // `target` is null only when a skill that picks the caster is cast without a target.
    virtual void Affect(Character& user, Character* target) = 0;

protected:
    const SkillArg& Arg() const { return skillBase->Arg; }
    // The cast's duration when it has one, otherwise the effect's own.
    float DurationOr(float own) const { return Arg().ArgDuration != 0 ? Arg().ArgDuration : own; }
    // What profession transfer has added to the skill's side effect.
    float TransferSkillEffect() const;
    // `stat` times the factor, or the whole of it when the template gives no factor.
    static int Scaled(float factor, int stat);
};

// An effect that makes no sense without a target, and does nothing when it gets none.
class SkillAffectOnTarget : public SkillAffectBase {
public:
    void Affect(Character& user, Character* target) final {
        if (target) AffectTarget(user, *target);
    }

protected:
    virtual void AffectTarget(Character& user, Character& target) = 0;
};

}  // namespace twofold
