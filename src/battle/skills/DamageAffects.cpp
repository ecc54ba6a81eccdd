// The skill effects that hurt. Only templates name them, so they need no header.

#include "battle/fighters/Amounts.h"
#include "battle/fighters/Fighter.h"
#include "battle/skills/SkillAffectBase.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

// The switches that the plain, lasting and repeated hits have in common.
class SkillAffectHit : public SkillAffectOnTarget {
public:
    void Bind(Binder& bind) override {
        bind.Field("IsDodge", IsDodge);
        bind.Field("IsCritical", IsCritical);
    }

protected:
    int Roll(Character& user, Character& target, int attack, bool isShowHUD) const {
        return DamageHelper::DamageCalc(user, target, attack, IsDodge, IsCritical, isShowHUD);
    }
    void Hit(Character& user, Character& target, int attack) const {
        // An earlier effect of the same cast may have killed it, and a corpse shows no numbers.
        if (target.health->IsAlive()) target.health->RealDamage(user, Roll(user, target, attack, true));
    }

private:
    bool IsDodge = true;
    bool IsCritical = true;
};

// One hit, as strong as the cast says or else as the template does.
class SkillAffectDamage : public SkillAffectHit {
public:
    void Bind(Binder& bind) override {
        SkillAffectHit::Bind(bind);
        bind.Field("DamageRate", DamageRate);
    }

private:
    void AffectTarget(Character& user, Character& target) override {
        if (Arg().ArgAttack != 0) DamageRate = Arg().ArgAttack;
        Hit(user, target, FloorTimes(DamageRate, user.attack->Attack));
    }

    float DamageRate = 1;
};

// One hit that takes its strength from the cast alone.
class SkillAffectExtraDamage : public SkillAffectHit {
    void AffectTarget(Character& user, Character& target) override {
        Hit(user, target, FloorTimes(Arg().ArgAttack, user.attack->Attack));
    }
};

// The same damage again and again, after which the skill object ends.
class SkillAffectDamageTime : public SkillAffectHit {
public:
    void Bind(Binder& bind) override {
        SkillAffectHit::Bind(bind);
        bind.Field("AllTime", AllTime);
        bind.Field("Interval", Interval);
    }

private:
    void AffectTarget(Character& user, Character& target) override {
        AllTime = DurationOr(AllTime);
        const int damage = Roll(user, target, Scaled(Arg().ArgAttack, user.attack->Attack), false);
        StartRoutine(Tick(&user, &target, damage, FloorToInt(AllTime / Interval)));
    }

    Routine Tick(Ref<Character> user, Ref<Character> target, int damage, int count) {
        for (int i = 0; i < count && user && target; ++i) {
            if (target->health->IsAlive()) {
                target->health->RealDamage(*user, damage);
                skillBase->SpawnEnemyEffect(target, true);
            }
            co_await Seconds(Interval);
        }
        skillBase->Despawn();
    }

    float AllTime = 1;
    float Interval = 1;
};

// The attack split into several hits, each rolled anew, after which the skill object ends.
class SkillAffectDamageTimes : public SkillAffectHit {
public:
    void Bind(Binder& bind) override {
        SkillAffectHit::Bind(bind);
        bind.Field("Times", Times);
        bind.Field("Time", Time);
    }

private:
    void AffectTarget(Character& user, Character& target) override {
        StartRoutine(Strike(&user, &target, Scaled(Arg().ArgAttack, user.attack->Attack)));
    }

    Routine Strike(Ref<Character> user, Ref<Character> target, int attack) {
        for (int i = 0; i < Times && user && target; ++i) {
            if (target->health->IsAlive()) {
                Hit(*user, *target, attack / Times);
                skillBase->SpawnEnemyEffect(target, true);
            }
            co_await Seconds(Time);
        }
        skillBase->Despawn();
    }

    int Times = 3;
    float Time = 1;
};

// Ticks of a share of the caster's maximum HP, which neither armour nor dodging stops.
class SkillAffectMaxHPDamage : public SkillAffectOnTarget {
public:
    void Bind(Binder& bind) override { bind.Field("Interval", Interval); }

private:
    void AffectTarget(Character& user, Character& target) override {
        const int count = TruncateToInt(Arg().ArgDuration / Interval);
        StartRoutine(Calc(&target, FloorTimes(Arg().ArgArmor, user.health->MaxHP), count));
    }

    Routine Calc(Ref<Character> target, int amount, int count) {
        for (int i = 0; i < count && target; ++i) {
            target->health->RealDamage(*target, amount);
            co_await Seconds(Interval);
        }
        if (target) target->health->OnApplyHeroInfo(target->HeroInfo, true);
    }

    float Interval = 1;
};

}  // namespace

TWOFOLD_COMPONENT(SkillAffectDamage);
TWOFOLD_COMPONENT(SkillAffectExtraDamage);
TWOFOLD_COMPONENT(SkillAffectDamageTime);
TWOFOLD_COMPONENT(SkillAffectDamageTimes);
TWOFOLD_COMPONENT(SkillAffectMaxHPDamage);

}  // namespace twofold
