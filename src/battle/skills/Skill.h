#pragma once

#include <memory>
#include <optional>

#include "battle/skills/SkillAim.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"

namespace twofold {

class Character;
class SkillInfo;

// One active skill of a fighter, with its cooldown. Owned by the fighter's CharacterSkill.
class Skill {
public:
    TemplatePtr SkillPrefab;
    // Which entry of the hero's skill list this is.
    int SkillIndex = 0;
    float CDTime = 0;
    // Seconds until it may be cast; it goes below 0 while the skill waits for its moment.
    float SkillCD = 0;

    // Starts a full cooldown.
    void Init(Character& user, Character* target);
    bool IsUnlock() const { return isUnlock_; }
    bool CanUse() const { return SkillCD <= 0 && SkillPrefab; }
    SkillAim Aim();
    void Spawn();
    void UpdateCD();
    void ResetCD() { SkillCD = CDTime; }

private:
    void SpawnHUDTextSkill() const;

    Ref<Character> user_;
    Ref<Character> target_;
    std::shared_ptr<const SkillInfo> info_;
    // A hero's level never changes without a new Init.
    bool isUnlock_ = false;
    // Learnt from the template when first asked.
    std::optional<SkillAim> aim_;
};

// The skill that a fighter casts with every normal attack, such as an arrow. It may have none.
class SkillSlot {
public:
    TemplatePtr SkillPrefab;

    void Init(Character& user, Character* target);
    void Spawn() const;

private:
    Ref<Character> user_;
    Ref<Character> target_;
};

}  // namespace twofold
