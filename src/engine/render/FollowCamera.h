#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace twofold {

// Moves the camera on its node smoothly after a target, keeping all that it sees within the confiner.
class FollowCamera : public Component {
public:
    void Bind(Binder& bind) override;

    Node* Target() const { return target_; }
    // Without a target the camera stays where it is.
    void SetTarget(Node* target) { target_ = target; }
    const std::optional<Rect>& Confiner() const { return confiner_; }
    // In the world. A confiner smaller than the view is centred in it.
    void SetConfiner(const std::optional<Rect>& bounds) { confiner_ = bounds; }
    // Goes to the target at once.
    void JumpToTarget();

private:
    // Not a late update, so that whatever follows the camera in one sees where it stands in this frame.
    void OnUpdate() override;
    Vec2 Goal() const;

    Ref<Node> target_;
    std::optional<Rect> confiner_;
    Vec2 offset_{0, 0};
    float damping_ = 0.4f;  // about the seconds it takes to catch up
    Vec2 velocity_{0, 0};
};

}  // namespace twofold
