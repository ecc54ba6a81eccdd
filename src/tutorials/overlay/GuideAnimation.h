#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace twofold {

class HoleMask;

// The dark sheet of the guide overlay, whose round hole shrinks from the screen's edge onto a control and stays on it
// when the control moves.
class GuideAnimation : public Component, public PointerClickHandler {
public:
    void Bind(Binder& bind) override;

    // `callback` hears of the clicks on the sheet that come once the hole has settled.
    void Mask(Node& control, std::function<void()> callback);
    // Closes the hole altogether. Clicks count at once.
    void MaskAll(std::function<void()> callback);
    // Puts the hole where its control is now.
    void FollowTarget();

    // The radius of the hole at rest: that of the circle which just encloses the control.
    float Diameter() const { return diameter; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnUpdate() override;

    Ref<Node> target;
    Ref<HoleMask> material;
    float diameter = 0;
    // The radius shown now.
    float current = 0;
    std::function<void()> onClick;
    bool isAnimationDone = false;
    float yVelocity = 0;
};

}  // namespace twofold
