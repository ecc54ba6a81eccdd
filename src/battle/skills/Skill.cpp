/*
 * Turns a fighter's skill templates and hero data into casts through SkillBase::Spawn. Init has to
 * come first, because the casts use the fighter it stores. An active skill counts its cooldown
 * down with UpdateCD and restarts it at each cast, while a slot casts with neither cooldown nor
 * banner.
 */
#include "battle/skills/Skill.h"

#include "battle/GameManager.h"
#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterAttack.h"
#include "battle/fighters/CharacterFigure.h"
#include "battle/hud/HUDTextSkill.h"
#include "battle/skills/SkillBase.h"
#include "client/core/Utility.h"
#include "client/game/HeroInfo.h"
#include "client/skill/SkillInfo.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "foundation/util/Pool.h"

namespace twofold {

void Skill::Init(Character& user, Character* target) {
    user_ = &user;
    target_ = target;
    info_ = user.HeroInfo->SkillInfos().at(static_cast<std::size_t>(SkillIndex));
    isUnlock_ = info_->IsUnlock(*user.HeroInfo);
    CDTime = info_->CDTime();
    // A skill without a cooldown of its own keeps the pace of the normal attack: with an
    // AttackRate of 1.5 it waits 1.5 seconds.
    if (CDTime <= 0) CDTime = user.attack->AttackRate;
    ResetCD();
}

void Skill::Spawn() {
    // Named first, because a cast that ends the fight may also send the caster away.
    SpawnHUDTextSkill();
    ResetCD();
    SkillBase::Spawn(SkillPrefab, {user_, target_, info_});
}

SkillAim Skill::Aim() {
    // Kept after the first call, since each answer costs building and destroying a probe object.
    if (!aim_) aim_ = SkillBase::Aim(*SkillPrefab);
    return *aim_;
}

void Skill::UpdateCD() {
    SkillCD -= Clock::Delta();
}

void Skill::SpawnHUDTextSkill() const {
    Node* banner = GameManager::Ins()->HUDPool->Spawn(Utility::Ins()->goHUDText_Skill);
    banner->GetComponent<HUDTextSkill>()->Init(user_->figure->Overhead(), user_->HeroInfo->Data->ProfessionType,
                                               info_->SkillData->Name);
}

void SkillSlot::Init(Character& user, Character* target) {
    user_ = &user;
    target_ = target;
}

void SkillSlot::Spawn() const {
    if (!SkillPrefab) return;
    const auto& skills = user_->HeroInfo->SkillInfos();
    SkillBase::Spawn(SkillPrefab, {user_, target_, skills.empty() ? nullptr : skills.front()});
}

}  // namespace twofold
