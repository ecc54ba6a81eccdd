// The skill effects that heal. Only templates name them, so they need no header.

#include "battle/fighters/Amounts.h"
#include "battle/fighters/Fighter.h"
#include "battle/skills/SkillAffectBase.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

// One heal by the caster's attack.
class SkillAffectHP : public SkillAffectOnTarget {
    void AffectTarget(Character& user, Character& target) override {
        target.health->Cure(Scaled(Arg().ArgAttack, user.attack->Attack));
        skillBase->SpawnEnemyEffect(&target, true);
    }
};

// Heals a share of the target's maximum HP at once, and again after every interval of the cast.
class SkillAddHPByMaxHP : public SkillAffectOnTarget {
public:
    void Bind(Binder& bind) override { bind.Field("Interval", Interval); }

private:
    void AffectTarget(Character& /*user*/, Character& target) override {
        StartRoutine(Cure(&target, FloorTimes(Arg().ArgArmor, target.health->MaxHP), Arg().ArgDuration));
    }

    Routine Cure(Ref<Character> target, int heal, float duration) {
        for (float time = 0; time <= duration && target && target->health->IsAlive(); time += Interval) {
            target->health->Cure(heal);
            skillBase->SpawnEnemyEffect(target, true);
            co_await Seconds(Interval);
        }
    }

    float Interval = 1;
};

// A late heal that profession transfer unlocks, the stronger the more HP the caster is missing.
class SkillAddHPByTransferSkill : public SkillAffectOnTarget {
    void AffectTarget(Character& user, Character& target) override { StartRoutine(Cure(&user, &target)); }

    Routine Cure(Ref<Character> user, Ref<Character> target) {
        co_await Seconds(skillBase->AutoDespawnTime);
        if (!user || !target || TransferSkillEffect() <= 0) co_return;
        const int heal = FloorTimes(TransferSkillEffect(), user->health->MaxHP - user->health->HP);
        if (heal > 0) target->health->Cure(heal);
    }
};

}  // namespace

TWOFOLD_COMPONENT(SkillAffectHP);
TWOFOLD_COMPONENT(SkillAddHPByMaxHP);
TWOFOLD_COMPONENT(SkillAddHPByTransferSkill);

}  // namespace twofold
