#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace twofold {

// The press logic of a path's training button: a tap counts once, and a hold once a second.
class AddExeprience : public Component, public PointerPressHandler, public PointerHoverHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& /*event*/) override {}
    void OnPointerExit(const PointerEvent& /*event*/) override { isPointDown = false; }

    Signal<> SinglePressEvent;
    Signal<> LongPressEvent;

private:
    // Seconds: between the counts of a hold, and the longest press that is still a tap.
    static constexpr double longInterval = 1;
    static constexpr double singleInterval = 0.5;

    void OnUpdate() override;

    bool isPointDown = false;
    bool longPressInvoked = false;
    double invokeTime = 0;
};

}  // namespace twofold
