#include "battle/fighters/CharacterSkill.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/fighters/Fighter.h"
#include "battle/modes/GameInfoBase.h"
#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"

namespace twofold {

TWOFOLD_COMPONENT(CharacterSkill);

void CharacterSkill::Bind(Binder& bind) {
    bind.Each("skill", [this](Binder& entry) {
        Skill& skill = Skills.emplace_back();
        entry.Required("SkillIndex", skill.SkillIndex);
        entry.Field("SkillPrefab", skill.SkillPrefab);
    });
}

void CharacterSkill::OnApplyHeroInfo(const std::shared_ptr<HeroInfo>& /*heroInfo*/, bool /*applyIntensity*/) {
    IsActive = true;
    for (Skill& skill : Skills) skill.Init(*c, nullptr);
}

void CharacterSkill::Dizz(float time) {
    IsActive = false;
    stun_.Add(time);
}

void CharacterSkill::OnUpdate() {
    if (stun_.Advance(Clock::Delta())) IsActive = true;
    if (!IsActive || Skills.empty()) return;
    for (Skill& skill : Skills) {
        if (skill.IsUnlock()) skill.UpdateCD();
    }

    CharacterAttack& attack = *c->attack;
    if (!attack.IsAttacking() || !attack.AttackTarget || c->move->IsMoving) return;
    for (Skill& skill : Skills) {
        if (!skill.CanUse()) continue;
        // What is still ready once a cast has ended the map's last wave, or decided the fight, keeps for later.
        if (GameManager::GameInfo && GameManager::GameInfo->IsFightOver()) return;
        if (!IsWorthCasting(skill)) continue;
        attack.PauseAttack();
        skill.Spawn();
        // The cast may have ended the wave, and the attack with it.
        if (!attack.AttackTarget) return;
        attack.ResumeAttack();
    }
}

// Once the target has fallen, perhaps to an earlier cast of this frame, what aims at it keeps for the next one, and
// what aims at any opponent needs one alive; heals and boosts go all the same.
bool CharacterSkill::IsWorthCasting(Skill& skill) const {
    if (c->attack->HasLivingTarget()) return true;
    switch (skill.Aim()) {
        case SkillAim::OwnSide: return true;
        case SkillAim::Opponents: return IsAnyOpponentAlive();
        case SkillAim::Target: return false;
    }
    return false;
}

bool CharacterSkill::IsAnyOpponentAlive() const {
    if (!GameManager::GameInfo) return false;
    return std::ranges::any_of(GameManager::GameInfo->AllCharacters, [this](const Ref<Character>& fighter) {
        return fighter && c->IsOpponent(*fighter) && fighter->health->IsAlive();
    });
}

}  // namespace twofold
