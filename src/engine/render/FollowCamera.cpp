/*
 * Each update computes a goal from the target, offset and confiner, then eases the node towards
 * it, or jumps there when damping is off.
 */
#include "engine/render/FollowCamera.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

namespace twofold {

TWOFOLD_COMPONENT(FollowCamera);

void FollowCamera::Bind(Binder& bind) {
    bind.Optional("target", target_);
    bind.Field("offset", offset_);
    bind.Field("damping", damping_);
    if (!GetComponent<Camera>()) bind.Fail("FollowCamera needs a Camera on its node");
}

// Needs a target; callers check for it.
Vec2 FollowCamera::Goal() const {
    Vec2 goal = target_->Position() + offset_;
    const Camera* camera = GetComponent<Camera>();
    if (!confiner_ || !camera) return goal;
    // Seen from the origin, the view's edges are offsets from the node. A view from -4 to 4 in a
    // confiner from 0 to 20 lets the node range from 4 to 16.
    const Rect seen = camera->SeenFrom({0, 0});
    const Vec2 lowest = confiner_->min - seen.min;
    const Vec2 highest = confiner_->max - seen.max;
    for (int axis = 0; axis < 2; ++axis) {
        goal[axis] = lowest[axis] <= highest[axis] ? std::clamp(goal[axis], lowest[axis], highest[axis])
                                                   : (lowest[axis] + highest[axis]) / 2;
    }
    return goal;
}

void FollowCamera::JumpToTarget() {
    // Otherwise the speed from before the jump would carry into the next smooth step.
    velocity_ = {0, 0};
    if (target_) GetNode()->SetPosition(Goal());
}

void FollowCamera::OnUpdate() {
    if (!target_ || Clock::Delta() <= 0) return;
    if (damping_ <= 0) return JumpToTarget();
    const Vec2 goal = Goal();
    const Vec2 position = GetNode()->Position();
    GetNode()->SetPosition({SmoothDamp(position.x, goal.x, velocity_.x, damping_, Clock::Delta()),
                            SmoothDamp(position.y, goal.y, velocity_.y, damping_, Clock::Delta())});
}

}  // namespace twofold
