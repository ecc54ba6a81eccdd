/*
 * Feeds drags and the wheel into a ScrollMotion and places the content node by its offset. Input
 * only changes the motion; OnLateUpdate then advances it and calls the virtual Follow, which sets
 * the range and moves the content. A derived class that builds its own content must set content_
 * before OnCreate runs here.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Clip.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/TouchArea.h"

namespace twofold {
namespace {

constexpr float kUnitsPerNotch = 140;

}  // namespace

void ScrollView::Bind(Binder& bind) {
    bind.Field("content", content_);
    bind.Field("horizontal", horizontal_);
}

void ScrollView::ScrollTo(float offset) {
    if (!content_) return;
    // The range first, since the content may have changed in this frame.
    ScrollView::Follow();
    // The qualified call above refreshes the range without any override, since JumpTo clamps to
    // it; the virtual one then shows the result.
    motion_.JumpTo(offset);
    Follow();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    motion_.Grab();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // The difference of two converted points leaves the node's origin out and turns screen pixels
    // into its units.
    const Vec2 moved =
        ScreenToLocal(*GetNode(), event.position) - ScreenToLocal(*GetNode(), event.position - event.delta);
    // The offset grows as the content moves left or up, hence the opposite signs.
    motion_.Pull(horizontal_ ? -moved.x : moved.y);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    motion_.Release();
}

void ScrollView::OnWheel(float notches) {
    motion_.Nudge(-notches * kUnitsPerNotch);
}

void ScrollView::OnCreate() {
    TouchArea::Cover(*GetNode());
    Node* viewport = content_->Parent();
    if (!viewport->GetComponent<Clip>()) viewport->AddComponent<Clip>();
}

void ScrollView::Follow() {
    const Rect view = content_->Parent()->LocalRect();
    const Rect content = content_->LocalRect();
    Vec2 position = content_->LocalPosition();
    if (horizontal_) {
        // Setting the range may change the offset, so Offset is read afterwards. Content smaller
        // than the view gives a range of 0.
        motion_.SetRange(content.Width() - view.Width());
        position.x = view.min.x - content.min.x - Offset();
    } else {
        motion_.SetRange(content.Height() - view.Height());
        // At offset 0 the upper edges coincide. Working from the rectangles makes this hold for
        // any pivot.
        position.y = view.max.y - content.max.y + Offset();
    }
    content_->SetLocalPosition(position);
}

void ScrollView::OnLateUpdate() {
    motion_.Advance(Clock::UnscaledDelta());
    Follow();
}

TWOFOLD_COMPONENT(ScrollView);

}  // namespace twofold
