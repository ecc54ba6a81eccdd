#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace twofold {

class Node;

// What the pointer is doing. Points are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{};
    // How far it moved since the previous drag event, or since the press.
    Vec2 delta{};
    Vec2 pressPosition{};
    // The topmost node that takes touches at `position`, if any.
    Ref<Node> over;
    // The node whose drag handlers follow this drag, if there is one.
    Ref<Node> dragged;
};

// A component hears of the pointer by deriving from the interfaces below. An event starts at the node
// that was hit and goes to the nearest node, itself or an ancestor, that has an enabled handler for it.

// Hears the pointer go down on a node and come up again.
class PointerPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    // Follows every press: on release, and when the press turns into an ancestor's drag.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerPressHandler() = default;
};

// Hears taps.
class PointerClickHandler {
public:
    // Pressed and released on this node without a drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

// Unlike the others, these reach every ancestor of the node under the pointer.
class PointerHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~PointerHoverHandler() = default;
};

// Follows a drag that began on a node.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    // After the drop. A drag cut short by switching input off ends with no drop and nothing in `over`.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

// Hears a drag end over a node.
class DropHandler {
public:
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

// Hears the mouse wheel.
class WheelHandler {
public:
    // Positive notches roll away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace twofold
