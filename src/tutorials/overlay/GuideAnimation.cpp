/*
 * Eases the hole's radius towards `diameter` at each update, while the centre jumps to the control
 * at once. `Mask` or `MaskAll` sets the goal and `FollowTarget` refreshes it. After `Mask`, clicks
 * are held back until the hole first comes to rest; from then on they pass even if it resizes
 * again.
 */
#include "tutorials/overlay/GuideAnimation.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoleMask.h"

namespace twofold {
namespace {

constexpr float kSmoothSeconds = 0.2f;
// A step below this share of the radius counts as rest.
constexpr float kRestingShare = 1e-6f;

}  // namespace

void GuideAnimation::Bind(Binder& bind) {
    bind.Field("material", material);
}

void GuideAnimation::Mask(Node& control, std::function<void()> callback) {
    target = &control;
    onClick = std::move(callback);
    isAnimationDone = false;
    FollowTarget();

    // Starts at the distance to the farthest corner, so that the hole first uncovers the whole
    // screen. The centre must be set before this.
    const Rect screen = Canvas::RootOf(GetNode())->GetNode()->WorldRect();
    for (const float x : {screen.min.x, screen.max.x}) {
        for (const float y : {screen.min.y, screen.max.y}) {
            current = std::max(current, Length(Vec2{x, y} - material->Center()));
        }
    }
    material->SetRadius(current);
}

void GuideAnimation::MaskAll(std::function<void()> callback) {
    target = nullptr;
    onClick = std::move(callback);
    diameter = 0;
    isAnimationDone = true;
    material->SetCenter({});
}

void GuideAnimation::FollowTarget() {
    if (!target) return;
    const Rect control = target->WorldRect();
    // A control of 60 by 80 has a diagonal of 100, hence radius 50.
    diameter = Length(control.Size()) / 2;
    material->SetCenter(control.Center());
}

void GuideAnimation::OnUpdate() {
    // A frame without time would give no step and pass for rest.
    if (Clock::Delta() == 0) return;
    const float next = SmoothDamp(current, diameter, yVelocity, kSmoothSeconds, Clock::Delta());
    if (std::abs(next - current) <= kRestingShare * std::max(next, current)) {
        isAnimationDone = true;
        return;
    }
    current = next;
    material->SetRadius(current);
}

void GuideAnimation::OnPointerClick(const PointerEvent& /*event*/) {
    if (isAnimationDone && onClick) onClick();
}

TWOFOLD_COMPONENT(GuideAnimation);

}  // namespace twofold
