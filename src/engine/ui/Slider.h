#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace twofold {

// A value in a range, shown by a bar that grows across its parent. With a handle the player can drag it; without
// one it is a progress bar and takes no touches.
class Slider : public Component {
public:
    void Bind(Binder& bind) override;

    float Value() const { return value_; }
    // Clamps it, and tells the listeners when that is a change.
    void SetValue(float value);
    void SetRange(float min, float max);
    // The value as a share of the range.
    float Share() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }
    void SetShare(float share) { SetValue(Lerp(min_, max_, share)); }

    Signal<float> changed;

private:
    void OnCreate() override;
    void OnResized() override { Show(); }
    void Show();

    Ref<Node> bar_;
    Ref<Node> handle_;
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace twofold
