/*
 * Hit-tests the pointer and calls the handlers found at or above the node it hits. Locate
 * refreshes the position and the hover chain first, so the events sent afterwards carry the
 * current `over`. Press picks the press, click and drag targets once, and they hold until
 * EndPress, however far the pointer wanders. Starting a drag clears the click target, so a release
 * ends in a drop or a click but not both.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "engine/device/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/HitTest.h"

namespace twofold {
namespace {

// How far a press may wander and still be a click, as a share of the screen's height.
constexpr float kDragThreshold = 0.008f;

template <class Handler>
Node* NearestWith(Node* node) {
    const auto handles = [](Component* component) {
        return component->IsEnabled() && dynamic_cast<Handler*>(component) != nullptr;
    };
    while (node && std::ranges::none_of(node->GetComponents<Component>(), handles)) node = node->Parent();
    return node;
}

// The event is a copy because a handler may cause further events.
template <class Handler, class Parameter, class Event>
void Send(Node* node, void (Handler::*method)(Parameter), Event event) {
    // A null node is an ordinary case here, so callers pass the result of NearestWith or an
    // emptied target unchecked.
    if (!node) return;
    for (Component* component : node->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsEnabled()) (handler->*method)(event);
    }
}

}  // namespace

void PointerRouter::Move(Vec2 position) {
    Locate(position);
    FollowDrag();
}

void PointerRouter::Press(Vec2 position) {
    // A release can get lost, as when the window loses the mouse.
    EndPress();
    EndDrag();
    Locate(position);
    event_.pressPosition = lastDragPosition_ = position;
    event_.delta = {};
    Node* over = event_.over.Get();
    // All three targets are settled before OnPointerDown runs, since that handler may change the
    // tree.
    clickTarget_ = NearestWith<PointerClickHandler>(over);
    dragTarget_ = NearestWith<DragHandler>(over);
    pressed_ = NearestWith<PointerPressHandler>(over);
    Send(pressed_.Get(), &PointerPressHandler::OnPointerDown, event_);
}

void PointerRouter::Release(Vec2 position) {
    // This last move can itself cross the threshold and begin the drag, which then counts as a
    // drop and not as a click.
    Move(position);
    // Starting the drag may have uncovered what lies under the dragged node.
    if (event_.dragged) Locate(position);
    // Copied because EndPress clears the member. The null test further down matters too: with no
    // click handler at either end, null would equal null and be dereferenced.
    const Ref<Node> clickTarget = clickTarget_;
    EndPress();
    if (event_.dragged) {
        Send(NearestWith<DropHandler>(event_.over.Get()), &DropHandler::OnDrop, event_);
    } else if (clickTarget && clickTarget.Get() == NearestWith<PointerClickHandler>(event_.over.Get())) {
        Click(*clickTarget);
    }
    EndDrag();
}

void PointerRouter::Leave() {
    Hover(nullptr);
}

void PointerRouter::TurnWheel(float notches) {
    Send(NearestWith<WheelHandler>(HitTest(event_.position)), &WheelHandler::OnWheel, notches);
}

void PointerRouter::Cancel() {
    // Comes first so that the closing OnPointerUp and OnEndDrag find `over` empty.
    Hover(nullptr);
    EndPress();
    EndDrag();
}

void PointerRouter::Click(Node& node) const {
    Send(&node, &PointerClickHandler::OnPointerClick, event_);
}

void PointerRouter::Locate(Vec2 position) {
    event_.position = position;
    Hover(HitTest(position));
}

void PointerRouter::Hover(Node* over) {
    event_.over = over;
    std::vector<Ref<Node>> chain;
    for (Node* node = over; node; node = node->Parent()) chain.emplace_back(node);
    // The new chain is stored before any handler runs, so a handler that moves the pointer again
    // compares against the current state. Nodes in both chains hear nothing.
    const std::vector<Ref<Node>> before = std::exchange(hovered_, chain);
    for (const Ref<Node>& node : before) {
        if (std::ranges::count(chain, node) == 0) Send(node.Get(), &PointerHoverHandler::OnPointerExit, event_);
    }
    for (const Ref<Node>& node : chain) {
        if (std::ranges::count(before, node) == 0) Send(node.Get(), &PointerHoverHandler::OnPointerEnter, event_);
    }
}

void PointerRouter::FollowDrag() {
    if (!dragTarget_ || event_.position == lastDragPosition_) return;
    event_.delta = event_.position - lastDragPosition_;
    if (!event_.dragged) {
        // On a screen 1000 pixels high the drag starts at 8 pixels. Until then lastDragPosition_
        // stays at the press, so slow movement adds up and the first OnDrag carries the whole
        // distance.
        if (Length(event_.delta) < kDragThreshold * Screen::Size().y) return;
        event_.dragged = dragTarget_;
        clickTarget_ = nullptr;
        // A node that handles both press and drag stays pressed until the release; another one is
        // let go here.
        if (pressed_ != dragTarget_)
            Send(std::exchange(pressed_, nullptr).Get(), &PointerPressHandler::OnPointerUp, event_);
        Send(dragTarget_.Get(), &DragHandler::OnBeginDrag, event_);
    }
    lastDragPosition_ = event_.position;
    Send(dragTarget_.Get(), &DragHandler::OnDrag, event_);
}

void PointerRouter::EndPress() {
    clickTarget_ = nullptr;
    dragTarget_ = nullptr;
    // The target is emptied before the call, so a handler that ends the press again does not cause
    // a second OnPointerUp.
    Send(std::exchange(pressed_, nullptr).Get(), &PointerPressHandler::OnPointerUp, event_);
}

void PointerRouter::EndDrag() {
    // The copy still names the dragged node for OnEndDrag, while event_ has already forgotten it.
    const PointerEvent last = event_;
    Send(std::exchange(event_.dragged, nullptr).Get(), &DragHandler::OnEndDrag, last);
}

}  // namespace twofold
