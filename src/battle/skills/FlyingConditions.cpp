// The conditions that send the skill object flying and act on whom it meets. Only templates name them.

#include <cmath>

#include "battle/fighters/CharacterFigure.h"
#include "battle/fighters/Fighter.h"
#include "battle/skills/SkillConditionBase.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"

namespace twofold {
namespace {

// What all shots share: a speed, a heading, and contacts that count only during a cast.
class SkillConditionFlying : public SkillConditionBase, public TriggerHandler {
public:
    void Bind(Binder& bind) override {
        bind.Field("speed", speed);
        bind.Optional("look", look);
    }

protected:
    void Launch() {
        PlaceAt(User());
        drift = User().figure->Offset();
        isActive = true;
    }
    void FlyTo(Vec2 position) {
        GetNode()->SetPosition(position);
        if (look) look->SetPosition(position + drift);
    }

    virtual void OnContact(Character& fighter) = 0;
    virtual void OnContactEnd(Character& /*fighter*/) {}

    float Stride() const { return speed * Clock::Delta(); }
    // A shot's picture points up.
    void TurnAlong(Vec2 dir) {
        if (dir != Vec2(0)) GetNode()->SetRotation(Degrees(std::atan2(-dir.x, dir.y)));
    }

    bool isActive = false;
    // How far the picture is from the shot itself, so that it flies from figure to figure in a crowd.
    Vec2 drift{};

private:
    void OnDisable() override { isActive = false; }
    void OnTriggerEnter(Collider& other) override {
        if (Character* fighter = FighterOf(other)) OnContact(*fighter);
    }
    void OnTriggerExit(Collider& other) override {
        if (Character* fighter = FighterOf(other)) OnContactEnd(*fighter);
    }
    Character* FighterOf(Collider& other) const { return isActive ? other.GetComponent<Character>() : nullptr; }

    float speed = 2;
    Ref<Node> look;
};

// A shot that flies straight at the caster's target, and on through every opponent in its way.
class SkillConditionMove : public SkillConditionFlying {
public:
    void Bind(Binder& bind) override {
        SkillConditionFlying::Bind(bind);
        bind.Field("IsRotate", IsRotate);
    }
    void OnUpdate() override {
        if (isActive) FlyTo(GetNode()->Position() + dir * Stride());
    }

protected:
    void OnSlotAffect() override {
        Launch();
        const auto& target = User().attack->AttackTarget;
        const Vec2 way = target ? target->Position() - User().Position() : Vec2(0);
        dir = Normalized(way);
        if (IsRotate) TurnAlong(dir);
        FlyTo(GetNode()->Position());
    }

private:
    void OnContact(Character& fighter) override {
        if (IsOpponent(fighter)) Affect(User(), &fighter);
    }

    bool IsRotate = true;
    Vec2 dir{0};
};

// A flying area that keeps acting on the opponents inside it.
class SkillConditionMoveAround : public SkillConditionMove {
public:
    void Bind(Binder& bind) override {
        SkillConditionMove::Bind(bind);
        bind.Field("Range", Range);
        bind.Field("AffectTime", AffectTime);
    }
    void OnUpdate() override {
        SkillConditionMove::OnUpdate();
        if (!isActive || (time -= Clock::Delta()) > 0) return;
        time = AffectTime;
        // A copy, because a fighter that dies leaves the area.
        ticking = characters;
        for (const auto& fighter : ticking) {
            if (fighter && fighter->health->IsAlive() && IsWithin(*fighter, Range)) Affect(User(), fighter);
        }
    }

private:
    void OnSlotAffect() override {
        characters.clear();
        time = 0;
        SkillConditionMove::OnSlotAffect();
    }
    void OnContact(Character& fighter) override {
        // One that died in here and came back must not count twice.
        OnContactEnd(fighter);
        if (IsOpponent(fighter)) characters.emplace_back(&fighter);
    }
    void OnContactEnd(Character& fighter) override { std::erase(characters, &fighter); }

    float Range = 2;
    float AffectTime = 1;
    float time = 0;
    std::vector<Ref<Character>> characters;
    std::vector<Ref<Character>> ticking;
};

// A shot that homes in on the cast's target, and ends where that fell if it dies first.
class SkillConditionSlot : public SkillConditionFlying {
public:
    void OnUpdate() override {
        if (!isActive) return;
        if (!slotTarget) return skillBase->Despawn();
        const Vec2 from = GetNode()->Position();
        const Vec2 aim = AimPoint(*slotTarget);
        TurnAlong(aim - from);
        const Vec2 to = MoveTowards(from, aim, Stride());
        if (to != aim) drift = Lerp(drift, slotTarget->figure->Offset(), Length(to - from) / Length(aim - from));
        FlyTo(to);
        // At point-blank range a shot arrives before any contact has been reported.
        if (to == aim) Land();
    }

private:
    virtual Ref<Character> ChooseTarget() const { return skillBase->SkillInfo.Target; }
    virtual void Hit(Character& target) { Affect(User(), &target); }

    void OnSlotAffect() override {
        slotTarget = ChooseTarget();
        Launch();
        if (slotTarget) TurnAlong(slotTarget->Position() - User().Position());
        FlyTo(GetNode()->Position());
    }
    void OnContact(Character& fighter) override {
        if (&fighter == slotTarget) Land();
    }
    void Land() {
        if (slotTarget->health->IsAlive()) Hit(*slotTarget);
        skillBase->Despawn();
    }

    Ref<Character> slotTarget;
};

// A homing shot at the caster's attack target, which shows the skill's hit effect.
class SkillConditionSlotNormalAttack : public SkillConditionSlot {
    Ref<Character> ChooseTarget() const override { return User().attack->AttackTarget; }
    void Hit(Character& target) override { AffectWithHitEffect(target); }
};

}  // namespace

TWOFOLD_COMPONENT(SkillConditionMove);
TWOFOLD_COMPONENT(SkillConditionMoveAround);
TWOFOLD_COMPONENT(SkillConditionSlot);
TWOFOLD_COMPONENT(SkillConditionSlotNormalAttack);

}  // namespace twofold
