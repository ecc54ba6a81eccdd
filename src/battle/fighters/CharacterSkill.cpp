#include "battle/fighters/CharacterSkill.h"

#include "battle/fighters/Fighter.h"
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
        // What aims at an opponent keeps for the next one once the target has fallen, perhaps to an earlier cast of
        // this frame; heals and boosts go all the same.
        if (!attack.HasLivingTarget() && skill.NeedsTarget()) continue;
        attack.PauseAttack();
        skill.Spawn();
        // The cast may have ended the wave, and the attack with it.
        if (!attack.AttackTarget) return;
        attack.ResumeAttack();
    }
}

}  // namespace twofold
