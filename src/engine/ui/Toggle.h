#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace twofold {

// Makes the toggles below its node a choice of one: switching one on switches the others off.
class ToggleGroup : public Component {};

// A control that each tap switches on or off. In a group, a tap only switches it on.
class Toggle : public Control {
public:
    void Bind(Binder& bind) override;

    bool IsOn() const { return on_; }
    // Tells the listeners when that is a change.
    void SetOn(bool on);

    Signal<bool> changed;

private:
    void OnCreate() override;
    void OnTapped() override;
    ToggleGroup* Group() const { return GetNode()->GetComponentInParents<ToggleGroup>(); }

    // Shown while it is on.
    Ref<Node> mark_;
    bool on_ = false;
};

}  // namespace twofold
