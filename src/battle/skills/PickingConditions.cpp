// The conditions that pick their fighters at the moment of the cast. Only templates name them.

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/fighters/CharacterFigure.h"
#include "battle/fighters/Enemy.h"
#include "battle/fighters/Fighter.h"
#include "battle/modes/GameInfoBase.h"
#include "battle/skills/SkillConditionBase.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

// Picks first and acts afterwards, because a kill may change the field.
class SkillConditionPicking : public SkillConditionBase {
protected:
    // Rebuilds `characters` in the order of the candidates. Empty references and fallen fighters
    // are dropped before the test runs, so a test may use its fighter without checks.
    template <class Test>
    void PickLiving(const std::vector<Ref<Character>>& candidates, Test test) {
        // The object comes from a pool, so the picks of its last cast would otherwise still be
        // here.
        characters.clear();
        for (const auto& fighter : candidates) {
            if (fighter && fighter->health->IsAlive() && test(*fighter)) characters.push_back(fighter);
        }
    }
    void PickOpponents() {
        PickLiving(Field(), [this](const Character& fighter) { return IsOpponent(fighter); });
    }
    // The distance is taken from the skill object's node, so a caller must place the object first.
    // With `opponentsOnly` off the range alone decides, and fighters of both sides are picked.
    void PickInRange(float range, bool opponentsOnly) {
        PickLiving(Field(), [&](const Character& fighter) {
            return IsWithin(fighter, range) && (!opponentsOnly || IsOpponent(fighter));
        });
    }
    // Once the fighters are picked, the object is only a picture, and belongs where the figure stands.
    void ShowAt(const Character& fighter) { GetNode()->SetPosition(AimPoint(fighter) + fighter.figure->Offset()); }
    // The object moves with each visit, so after several of them it stands at the last fighter.
    void Visit(Character& fighter) {
        ShowAt(fighter);
        AffectWithHitEffect(fighter);
    }
    // User() dereferences the caster without a check, and this also runs in the frames after the
    // cast, hence the test here.
    void FollowUser() {
        if (skillBase->SkillInfo.User) ShowAt(User());
    }

    std::vector<Ref<Character>> characters;

private:
    static const std::vector<Ref<Character>>& Field() { return GameManager::GameInfo->AllCharacters; }
};

// The caster, whom the object then follows.
class SkillConditionSelf : public SkillConditionPicking {
    SkillAim Aim() const override { return SkillAim::OwnSide; }
    void OnSlotAffect() override {
        FollowUser();
        // The cast's own target goes along and may be null; it is left to each effect whether it
        // touches that target or the caster.
        Affect(User(), skillBase->SkillInfo.Target);
    }

public:
    void OnUpdate() override { FollowUser(); }
};

// The members of the caster's team with the least HP.
class SkillConditionMinHPHero : public SkillConditionPicking {
public:
    void Bind(Binder& bind) override { bind.Field("TargetCount", TargetCount); }
    SkillAim Aim() const override { return SkillAim::OwnSide; }

private:
    virtual bool IsCandidate(const Character& /*fighter*/) const { return true; }
    virtual double Health(const CharacterHealth& health) const { return health.HP; }

    void OnSlotAffect() override {
        FollowUser();
        PickLiving(User().MyTeam->Members, [this](const Character& fighter) { return IsCandidate(fighter); });
        // Lowest first. Fighters with equal keys come in no fixed order, as this sort is not
        // stable.
        std::ranges::sort(characters, {}, [this](const Ref<Character>& fighter) { return Health(*fighter->health); });
        // Shrinks the list but does not grow it, which would add empty references. Of five
        // fighters a TargetCount of 2 keeps the two lowest; -1 is raised to 0 and keeps none,
        // where the bare cast would give a huge size.
        if (std::ssize(characters) > TargetCount) characters.resize(static_cast<std::size_t>(std::max(0, TargetCount)));
        for (const auto& fighter : characters) AffectWithHitEffect(*fighter);
    }

    int TargetCount = 1;
};

// The members of the caster's team with the smallest share of their HP left.
class SkillConditionTeamMinHP : public SkillConditionMinHPHero {
public:
    void Bind(Binder& bind) override {
        SkillConditionMinHPHero::Bind(bind);
        bind.Field("IsIncludeSelf", IsIncludeSelf);
    }

private:
    bool IsCandidate(const Character& fighter) const override { return IsIncludeSelf || &fighter != &User(); }
    // By share, 300 of 1000 HP comes before 200 of 400, while the base class would put the 200
    // first.
    double Health(const CharacterHealth& health) const override { return health.Share(); }

    bool IsIncludeSelf = true;
};

// The first living opponent of the field.
class SkillConditionTarget : public SkillConditionPicking {
    SkillAim Aim() const override { return SkillAim::Opponents; }
    void OnSlotAffect() override {
        PickOpponents();
        // First in the field's own order, which need not be the nearest.
        if (!characters.empty()) Visit(*characters.front());
    }
};

// Every living opponent, or one of them at random.
class SkillConditonHeroTarget : public SkillConditionPicking {
public:
    void Bind(Binder& bind) override { bind.Field("IsRandomOne", IsRandomOne); }
    SkillAim Aim() const override { return SkillAim::Opponents; }

private:
    void OnSlotAffect() override {
        PickOpponents();
        if (characters.empty()) return;
        // The upper bound has to be exclusive: three opponents give an index from 0 to 2.
        if (IsRandomOne) return Visit(*characters[Random::Range(0, static_cast<int>(characters.size()))]);
        for (const auto& fighter : characters) Visit(*fighter);
    }

    bool IsRandomOne = false;
};

// The fighters round the caster, whom the object then follows.
class SkillConditionRange : public SkillConditionPicking {
public:
    void Bind(Binder& bind) override {
        bind.Field("Range", Range);
        bind.Field("IsAffectEnemy", IsAffectEnemy);
    }
    SkillAim Aim() const override { return IsAffectEnemy ? SkillAim::Opponents : SkillAim::OwnSide; }
    void OnUpdate() override { FollowUser(); }

private:
    void OnSlotAffect() override {
        // The range is measured from here, before FollowUser adds the figure's offset and moves
        // the object.
        PlaceAt(User());
        PickInRange(Range, IsAffectEnemy);
        FollowUser();
        for (const auto& fighter : characters) Affect(User(), fighter);
    }

    float Range = 0;
    bool IsAffectEnemy = true;
};

// The fighters round the caster's attack target, or round the caster.
class SkillConditionTargetArea : public SkillConditionPicking {
public:
    void Bind(Binder& bind) override {
        bind.Field("Range", Range);
        bind.Field("IsAffectEnemy", IsAffectEnemy);
        bind.Field("IsEffectSpawnOnSelf", IsEffectSpawnOnSelf);
        bind.Field("IsFollowUser", IsFollowUser);
    }
    SkillAim Aim() const override {
        // Centred on the attack target, the cast depends on that one fighter, whichever side it
        // then touches.
        if (!IsEffectSpawnOnSelf) return SkillAim::Target;
        return IsAffectEnemy ? SkillAim::Opponents : SkillAim::OwnSide;
    }
    void OnUpdate() override {
        if (IsFollowUser) FollowUser();
    }

private:
    void OnSlotAffect() override {
        const Character* centre = Centre();
        // Without a centre the object stays where it is, and the range is measured from there.
        if (centre) PlaceAt(*centre);
        PickInRange(Range, IsAffectEnemy);
        // Only now may the figure's offset come in; added before the picking, it would shift the
        // circle.
        if (centre) ShowAt(*centre);
        for (const auto& fighter : characters) AffectWithHitEffect(*fighter);
    }

    // Falls back step by step: the caster if the template says so, then the caster's attack
    // target, then the first living entry of Enemy::Enemies, and null when there is none.
    const Character* Centre() const {
        if (IsEffectSpawnOnSelf) return &User();
        if (const auto& target = User().attack->AttackTarget) return target;
        for (const auto& enemy : Enemy::Enemies) {
            if (enemy && enemy->C().health->IsAlive()) return &enemy->C();
        }
        return nullptr;
    }

    float Range = 1;
    bool IsAffectEnemy = true;
    bool IsEffectSpawnOnSelf = false;
    bool IsFollowUser = false;
};

}  // namespace

TWOFOLD_COMPONENT(SkillConditionSelf);
TWOFOLD_COMPONENT(SkillConditionMinHPHero);
TWOFOLD_COMPONENT(SkillConditionTeamMinHP);
TWOFOLD_COMPONENT(SkillConditionTarget);
TWOFOLD_COMPONENT(SkillConditonHeroTarget);
TWOFOLD_COMPONENT(SkillConditionRange);
TWOFOLD_COMPONENT(SkillConditionTargetArea);

}  // namespace twofold
