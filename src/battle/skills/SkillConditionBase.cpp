/*
 * Links each condition to its effects and to the cast. On creation a condition collects the
 * effects that stand after it on the node and connects to the skill's OnSpawn; from then on each
 * cast calls OnSlotAffect, which passes fighters to those effects through Affect.
 */
#include "battle/skills/SkillConditionBase.h"

#include <algorithm>

#include "battle/GameTeam.h"
#include "battle/fighters/Character.h"
#include "battle/skills/SkillAffectBase.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace twofold {

void SkillConditionBase::OnCreate() {
    // Sets skillBase, which the connection below needs.
    SkillBaseAssist::OnCreate();
    const auto parts = GetNode()->GetComponents<SkillBaseAssist>();
    // Component order matters: for condition A, effects 1 and 2, condition B, effect 3, A gets 1
    // and 2 and B gets 3.
    for (auto part = std::ranges::find(parts, this) + 1; part != parts.end(); ++part) {
        auto* affect = dynamic_cast<SkillAffectBase*>(*part);
        if (!affect) break;
        Affects.emplace_back(affect);
    }
    skillBase->OnSpawn.Connect(this, [this] { OnSlotAffect(); });
}

void SkillConditionBase::Affect(Character& user, Character* target) {
    if (Affects.empty()) Log::Info("没有影响逻辑可以执行");
    for (const auto& affect : Affects) affect->Affect(user, target);
}

bool SkillConditionBase::IsOpponent(const Character& fighter) const {
    return User().IsOpponent(fighter);
}

bool SkillConditionBase::IsWithin(const Character& fighter, float range) const {
    return fighter.IsWithin(GetNode()->Position(), range);
}

Vec2 SkillConditionBase::AimPoint(const Character& fighter) const {
    return fighter.Position() + skillBase->SkillOffset;
}

void SkillConditionBase::PlaceAt(const Character& fighter) {
    GetNode()->SetPosition(AimPoint(fighter));
}

void SkillConditionBase::AffectWithHitEffect(Character& fighter) {
    Affect(User(), &fighter);
    skillBase->SpawnEnemyEffect(&fighter, true);
}

}  // namespace twofold
