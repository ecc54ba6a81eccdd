/*
 * Runs a cast from the pool and back. Spawn takes an object, fills in its arguments and lifetime,
 * and then emits OnSpawn, on which the conditions beside it pick fighters and run their effects.
 * OnLateUpdate counts the lifetime down and returns the object. Visual effects come from a
 * separate pool, so they can outlast the cast that spawned them.
 */
#include "battle/skills/SkillBase.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterFigure.h"
#include "battle/hud/AutoDespawnEff.h"
#include "battle/skills/SkillConditionBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "foundation/resources/UResources.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/AudioPlayer.h"
#include "foundation/util/Pool.h"

namespace twofold {
namespace {

constexpr Vec2 kStunHeight{0, 0.5f};

Routine DespawnAfter(Ref<Node> effect, float seconds) {
    co_await Seconds(seconds);
    // The effect or the whole battle may be gone by the time the wait is over.
    if (effect && GameManager::Ins()) GameManager::Ins()->EffectPool->Despawn(effect);
}

}  // namespace

// Lets templates name the slots' types.
void ReadValue(const Attribute& attribute, SkillArgType& type) {
    // Must keep the order of SkillArgType, because the index found becomes the value: "Armor" is
    // at index 2, which is SkillArgType::Armor.
    constexpr std::string_view kNames[] = {"None", "Attack", "Armor", "AttackRate", "Critical", "Time"};
    const auto found = std::ranges::find(kNames, attribute.value);
    if (found == std::end(kNames)) attribute.where.Fail("unknown argument type " + attribute.value);
    type = static_cast<SkillArgType>(found - kNames);
}

TWOFOLD_COMPONENT(SkillBase);

void SkillBase::Bind(Binder& bind) {
    bind.Field("AutoDespawnTime", AutoDespawnTime);
    bind.Field("goEffect", goEffect);
    bind.Field("goDizzEffect", goDizzEffect);
    bind.Field("AudioID", AudioID);
    bind.Field("SkillOffset", SkillOffset);
    bind.Field("ArgTypes", ArgTypes);
}

void SkillBase::OnCreate() {
    if (AudioID != 0) sound_ = UResources::Load<AudioClip>("Audio/" + std::to_string(AudioID));
}

void SkillBase::OnEnable() {
    if (AudioManager* audio = AudioManager::Ins()) audio->SfxPlayer->Play(sound_);
}

SkillBase* SkillBase::Spawn(const TemplatePtr& skillPrefab, GameSkillInfo skillInfo) {
    SkillBase* skill = GameManager::Ins()->SkillsPool->Spawn(skillPrefab)->GetComponent<SkillBase>();
    // The arguments are worked out before skillInfo is moved from, and the signal comes last
    // because its listeners read both.
    skill->Arg = SkillArg(skill->ArgTypes, skillInfo);
    skill->SkillInfo = std::move(skillInfo);
    // A duration of 3 seconds replaces the AutoDespawnTime; a duration of 0 leaves it in force.
    skill->lifeLeft_ = skill->Arg.ArgDuration > 0 ? skill->Arg.ArgDuration : skill->AutoDespawnTime;
    skill->OnSpawn.Emit();
    return skill;
}

// Asks the conditions of an instance that never becomes active, so it makes no sound and takes nothing from the pool.
SkillAim SkillBase::Aim(const Template& skillPrefab) {
    Node* probe = skillPrefab.InstantiateInactive();
    SkillAim aim = SkillAim::OwnSide;
    for (const SkillConditionBase* condition : probe->GetComponents<SkillConditionBase>()) {
        // The enum's order does the work: OwnSide beside Target gives Target. A template without
        // conditions stays at OwnSide.
        aim = std::max(aim, condition->Aim());
    }
    probe->Destroy();
    return aim;
}

// Late in the frame, so that an effect's step which falls due at the very end of the cast still runs.
void SkillBase::OnLateUpdate() {
    // Tested before the subtraction, so a life that runs out in this frame ends the cast in the
    // next one.
    if (lifeLeft_ <= 0) return Despawn();
    lifeLeft_ -= Clock::Delta();
}

void SkillBase::Despawn() {
    // An object already back in the pool is inactive, so a second call does not return it twice.
    if (GetNode()->IsActive()) GameManager::Ins()->SkillsPool->Despawn(GetNode());
}

void SkillBase::SpawnEnemyEffect(Character* enemy, bool isFollowTarget) const {
    if (!goEffect || !enemy) return;
    Node& figure = enemy->figure->Figure();
    Node* effect = GameManager::Ins()->EffectPool->Spawn(goEffect, figure.Position() + SkillOffset);
    if (auto* sprite = effect->GetComponent<AutoDespawnEff>())
        sprite->SetFollowTarget(isFollowTarget ? &figure : nullptr);
}

void SkillBase::SpawnDizzEffect(Character* character, float time) const {
    if (!goDizzEffect || !character) return;
    const Vec2 position = character->figure->Overhead().Position() + SkillOffset + kStunHeight;
    // A free task, because a routine of this object would end with the cast and leave the stars in
    // place.
    StartFreeTask(DespawnAfter(GameManager::Ins()->EffectPool->Spawn(goDizzEffect, position), time));
}

void SkillBaseAssist::OnCreate() {
    skillBase = GetComponent<SkillBase>();
}

}  // namespace twofold
