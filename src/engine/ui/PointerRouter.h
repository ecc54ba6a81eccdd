#pragma once

#include <vector>

#include "engine/ui/PointerHandlers.h"

namespace twofold {

// Turns the pointer's moves, presses and releases into the events of PointerHandlers.h. Input owns it.
class PointerRouter {
public:
    void Move(Vec2 position);
    void Press(Vec2 position);
    void Release(Vec2 position);
    void Leave();
    void TurnWheel(float notches);
    // Ends the press or drag under way without a click or a drop.
    void Cancel();
    void Click(Node& node) const;

    Vec2 Position() const { return event_.position; }

private:
    void Locate(Vec2 position);
    void Hover(Node* over);
    void FollowDrag();
    void EndPress();
    void EndDrag();

    PointerEvent event_;
    Vec2 lastDragPosition_{};
    std::vector<Ref<Node>> hovered_;
    Ref<Node> pressed_;
    Ref<Node> clickTarget_;
    Ref<Node> dragTarget_;
};

}  // namespace twofold
