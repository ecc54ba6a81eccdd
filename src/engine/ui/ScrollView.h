#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollMotion.h"

namespace twofold {

// Scrolls a content node inside that node's parent, which clips it, by dragging and by the wheel.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    void Bind(Binder& bind) override;

    // How far the content has moved from showing its top, or its left end.
    float Offset() const { return motion_.Offset(); }
    void ScrollTo(float offset);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnCreate() override;
    void OnDisable() override { motion_.Release(); }
    // Brings the content in line with the offset and with its own size.
    virtual void Follow();

    Ref<Node> content_;

private:
    void OnLateUpdate() override;

    bool horizontal_ = false;
    ScrollMotion motion_;
};

}  // namespace twofold
