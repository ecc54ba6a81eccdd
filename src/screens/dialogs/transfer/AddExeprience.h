#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace twofold {

class FrameAnimation;
class Hero;
class TransferInfo;

// A path's training button: a tap trains once, and a hold once a second. Each time it spends a badge on the path
// `type` of its hero, in the order of the rules: the first path trained is the main one, and the other is trained
// once that is full.
class AddExeprience : public Component, public PointerPressHandler, public PointerHoverHandler {
public:
    void Bind(Binder& bind) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& /*event*/) override {}
    void OnPointerExit(const PointerEvent& /*event*/) override { isPointDown = false; }

    void AddExperience();

    Ref<twofold::Hero> Hero;
    Signal<> SinglePressEvent;
    Signal<> LongPressEvent;

private:
    // Seconds: between the counts of a hold, and the longest press that is still a tap.
    static constexpr double longInterval = 1;
    static constexpr double singleInterval = 0.5;

    void OnCreate() override;
    void OnUpdate() override;
    // A badge on a path that the hero holds; a new level is announced.
    void Train(TransferInfo& path);

    // The path this button trains: 1 or 2.
    int type = 1;
    // Played on a new level.
    Ref<FrameAnimation> frameAnimation;

    bool isPointDown = false;
    bool longPressInvoked = false;
    double invokeTime = 0;
};

}  // namespace twofold
