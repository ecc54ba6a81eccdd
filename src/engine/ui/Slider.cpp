/*
 * Shows a clamped value by moving the anchors of a bar and an optional handle. A drag passes
 * through SliderGrip to SetShare and SetValue, the same path that code takes, so listeners hear of
 * both. The grip and its touch area are added only when there is a handle.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Binder.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/TouchArea.h"

namespace twofold {
namespace {

// Apart from the slider, so that a progress bar in a list does not keep drags from the list.
class SliderGrip : public Component, public PointerPressHandler, public DragHandler {
public:
    // The value jumps to the pointer at once, without waiting for the drag threshold.
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override {
        const Rect rect = track->LocalRect();
        // Measured along the handle's parent. Dragging past its ends gives shares below 0 or above
        // 1, which SetValue clamps.
        GetComponent<Slider>()->SetShare((ScreenToLocal(*track, event.position).x - rect.min.x) / rect.Width());
    }

    Ref<Node> track;
};

void SetHorizontalAnchors(Node& node, float left, float right) {
    Placement placement = node.GetPlacement();
    placement.anchorMin.x = left;
    placement.anchorMax.x = right;
    node.SetPlacement(placement);
}

}  // namespace

void Slider::Bind(Binder& bind) {
    bind.Field("bar", bar_);
    bind.Optional("handle", handle_);
    bind.Field("min", min_);
    bind.Field("max", max_);
    bind.Field("value", value_);
    bind.Event("changed", changed);
    if (max_ < min_) bind.Fail("max is below min");
    value_ = std::clamp(value_, min_, max_);
}

void Slider::SetValue(float value) {
    // A share worked out as 0/0 shows an empty bar.
    value = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
    // The value is stored before listeners run, so one that sets the same value again ends here
    // and does not loop.
    if (std::exchange(value_, value) == value) return;
    Show();
    changed.Emit(value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
    // Needed even if the value stayed: 5 in 0 to 10 is half the bar, but in 0 to 20 only a
    // quarter.
    Show();
}

void Slider::OnCreate() {
    Show();
    if (!handle_) return;
    TouchArea::Cover(*GetNode());
    GetNode()->AddComponent<SliderGrip>()->track = handle_->Parent();
}

void Slider::Show() {
    if (!bar_) return;
    // Equal anchors pin the handle to one point of its parent, whereas the bar stretches from the
    // left edge to that point.
    if (handle_) SetHorizontalAnchors(*handle_, Share(), Share());
    SetHorizontalAnchors(*bar_, 0, Share());
    // The width is read after the anchors were set, as a bar with insets can have none left at a
    // small share.
    bar_->SetActive(bar_->Size().x > 0 && Share() > 0);
}

TWOFOLD_COMPONENT(Slider);

}  // namespace twofold
