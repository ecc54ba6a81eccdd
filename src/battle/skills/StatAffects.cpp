// The skill effects that change a stat or stun for a while. The fighter keeps the clock, so a change
// lasts its time even when the skill object goes first. Only templates name these classes.

#include "battle/fighters/Fighter.h"
#include "battle/skills/SkillAffectBase.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

// What the timed stat changes have in common: how long they last.
class SkillAffectStat : public SkillAffectBase {
public:
    void Bind(Binder& bind) override { bind.Field("AddTime", AddTime); }

protected:
    float Duration() { return AddTime = DurationOr(AddTime); }

private:
    float AddTime = 0;
};

// Lends a share of the caster's armour to the target or to the caster.
class SkillAffectAddArmor : public SkillAffectStat {
public:
    void Bind(Binder& bind) override {
        SkillAffectStat::Bind(bind);
        bind.Field("IsAffectTarget", IsAffectTarget);
    }
    void Affect(Character& user, Character* target) override {
        Character* recipient = IsAffectTarget ? target : &user;
        if (recipient) recipient->health->AddArmor(Scaled(Arg().ArgArmor, user.health->Armor), Duration());
    }

private:
    bool IsAffectTarget = false;
};

// Takes away a share of the target's armour.
class SkillAffectReduceArmor : public SkillAffectStat {
public:
    void Affect(Character& /*user*/, Character* target) override {
        if (target) target->health->AddArmor(-Scaled(Arg().ArgArmor, target->health->Armor), Duration());
    }
};

// Raises the target's or the caster's attack by a share of either's.
class SkillAffectAddAttack : public SkillAffectStat {
public:
    void Bind(Binder& bind) override {
        SkillAffectStat::Bind(bind);
        bind.Field("IsAffectTarget", IsAffectTarget);
        bind.Field("IsAddAttackFromUser", IsAddAttackFromUser);
    }
    void Affect(Character& user, Character* target) override {
        const Character* source = IsAddAttackFromUser ? &user : target;
        Character* recipient = IsAffectTarget ? target : &user;
        if (!source || !recipient) return;
        recipient->attack->AddAttack(Scaled(Arg().ArgAttack, source->attack->Attack), Duration());
    }

private:
    bool IsAffectTarget = false;
    bool IsAddAttackFromUser = true;
};

// Lengthens the caster's attack interval, or shortens it when IsAdd is off.
class SkillAffectAddAttackRate : public SkillAffectStat {
public:
    void Bind(Binder& bind) override {
        SkillAffectStat::Bind(bind);
        bind.Field("IsAdd", IsAdd);
    }
    void Affect(Character& user, Character* /*target*/) override {
        const float change = user.attack->AttackRate * (Arg().ArgAttackRate != 0 ? Arg().ArgAttackRate : 1);
        user.attack->AddAttackRate(IsAdd ? change : -change, Duration());
    }

private:
    bool IsAdd = true;
};

// Raises the caster's critical rating by a share of itself.
class SkillAffectAddCritical : public SkillAffectStat {
public:
    void Affect(Character& user, Character* /*target*/) override {
        user.attack->AddCritical(Scaled(Arg().ArgCritical, user.attack->Critical), Duration());
    }
};

// Stops the target from walking, attacking and casting.
class SkillAffectDizz : public SkillAffectOnTarget {
protected:
    // The stars are shown only when the cast itself gives the time.
    void StunFor(Character& target, float ownTime) {
        if (Arg().ArgDuration != 0) skillBase->SpawnDizzEffect(&target, Arg().ArgDuration);
        if (!target.health->IsAlive()) return;
        const float time = DurationOr(ownTime);
        target.attack->Dizz(time);
        target.move->Dizz(time);
        target.skill->Dizz(time);
    }

private:
    static constexpr float kDefaultTime = 1;

    void AffectTarget(Character& /*user*/, Character& target) override { StunFor(target, kDefaultTime); }
};

// A stun that profession transfer unlocks.
class SkillAffectDizzByTransferSkill : public SkillAffectDizz {
    void AffectTarget(Character& /*user*/, Character& target) override {
        if (TransferSkillEffect() > 0) StunFor(target, TransferSkillEffect());
    }
};

// A name that templates may use; it has no effect.
class SkillBuffReduceDamage : public SkillAffectBase {
public:
    void Affect(Character& /*user*/, Character* /*target*/) override {}
};

}  // namespace

TWOFOLD_COMPONENT(SkillAffectAddArmor);
TWOFOLD_COMPONENT(SkillAffectReduceArmor);
TWOFOLD_COMPONENT(SkillAffectAddAttack);
TWOFOLD_COMPONENT(SkillAffectAddAttackRate);
TWOFOLD_COMPONENT(SkillAffectAddCritical);
TWOFOLD_COMPONENT(SkillAffectDizz);
TWOFOLD_COMPONENT(SkillAffectDizzByTransferSkill);
TWOFOLD_COMPONENT(SkillBuffReduceDamage);

}  // namespace twofold
