#pragma once

#include <vector>

#include "battle/skills/SkillAim.h"
#include "battle/skills/SkillArg.h"
#include "engine/assets/Template.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace twofold {

class AudioClip;

// The root of a skill object: it holds one cast for the conditions and effects on its node, and
// returns to the battle's skill pool when the cast is over.
class SkillBase : public Component {
public:
    // The lifetime of a cast that has no duration of its own.
    float AutoDespawnTime = 1;
    // Shown on the fighters that the skill touches, and over those it stuns. Either may be empty.
    TemplatePtr goEffect;
    TemplatePtr goDizzEffect;
    int AudioID = 0;
    Vec2 SkillOffset{0.5f, 0.5f};
    std::vector<SkillArgType> ArgTypes;
    GameSkillInfo SkillInfo;
    SkillArg Arg;
    // Once per cast, after SkillInfo and Arg are set.
    Signal<> OnSpawn;

    // Casts the skill of a template.
    static SkillBase* Spawn(const TemplatePtr& skillPrefab, GameSkillInfo skillInfo);
    // Whom a skill of this template is aimed at, by its conditions.
    static SkillAim Aim(const Template& skillPrefab);
    // Ends the cast, and every routine of its effects with it.
    void Despawn();

    void SpawnEnemyEffect(Character* enemy, bool isFollowTarget) const;
    void SpawnDizzEffect(Character* character, float time) const;

    void Bind(Binder& bind) override;
    void OnLateUpdate() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    std::shared_ptr<const AudioClip> sound_;
    float lifeLeft_ = 0;
};

// The base of every condition and effect: a component beside a SkillBase.
class SkillBaseAssist : public Component {
protected:
    void OnCreate() override;

    Ref<SkillBase> skillBase;
};

}  // namespace twofold
