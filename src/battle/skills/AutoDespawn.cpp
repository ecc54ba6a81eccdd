// Time-outs that a template can put on any pooled object. Only templates name them.

#include "battle/GameManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "foundation/util/Pool.h"

namespace twofold {
namespace {

// Returns its node to one of the battle's pools some time after it was taken out.
template <Ref<Pool> GameManager::* HomePool>
class AutoDespawn : public Component {
public:
    void Bind(Binder& bind) override { bind.Field("time", time); }
    void OnUpdate() override {
        useTime -= Clock::Delta();
        if (useTime <= 0) (GameManager::Ins()->*HomePool)->Despawn(GetNode());
    }

private:
    void OnEnable() override { useTime = time; }

    float time = 3;
    float useTime = 0;
};

using AutoDespawnEffect = AutoDespawn<&GameManager::EffectPool>;
using AutoDespawnSkill = AutoDespawn<&GameManager::SkillsPool>;

}  // namespace

TWOFOLD_COMPONENT(AutoDespawnEffect);
TWOFOLD_COMPONENT(AutoDespawnSkill);

}  // namespace twofold
