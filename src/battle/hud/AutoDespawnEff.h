#pragma once

#include "engine/scene/Component.h"

namespace twofold {

class Animator;

// The clips that an effect sprite can play. The number also lifts its drawing order.
enum class EffAniName { Empty, Hit1, Hit2, Hit3, Hit4, Hit5, Hit6, Born = 100 };

// An effect sprite from the battle's effect pool: it plays its clip once and goes back.
class AutoDespawnEff : public Component {
public:
    static constexpr int ORDER_IN_LAYER = 10;

    Ref<Node> followTarget;

    void Bind(Binder& bind) override;
    void SetFollowTarget(Node* target) { followTarget = target; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnUpdate() override;

    twofold::EffAniName EffAniName = twofold::EffAniName::Empty;
    Ref<Animator> animator;
    float aniTime = 0;
};

}  // namespace twofold
