#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace twofold {

// Keeps a piece of the interface above something that moves about the map.
class UIFollowTarget : public Component {
public:
    // How far above the middle of its cell the target is followed.
    static constexpr Vec2 kAbove{0, 0.7f};

    Ref<Node> Target;
    Vec2 OffSet{};

    void Bind(Binder& bind) override;

    // Where on the canvas a point of the map appears; nowhere without a camera.
    static std::optional<Vec2> ToUIPos(Vec2 worldPoint);
    // Puts `hud` over the middle of the target's cell plus `upOffset`.
    static void SetToUIPos(const Node& target, Node& hud, Vec2 upOffset);
    // Hangs `hud` in front of everything else under the battle's HUD root.
    static void AttachToHUD(Node& hud);

private:
    void OnLateUpdate() override;
};

}  // namespace twofold
