/*
 * Keeps a toggle's state, its mark and its group in step: taps and switched-off siblings all pass
 * through SetOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Binder.h"

namespace twofold {

void Toggle::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Field("on", on_);
    bind.Optional("mark", mark_);
    bind.Event("changed", changed);
}

void Toggle::SetOn(bool on) {
    // The state is stored before anything else runs, so a listener that sets the same value again
    // returns here.
    if (std::exchange(on_, on) == on) return;
    if (mark_) mark_->SetActive(on);
    if (const ToggleGroup* group = on ? Group() : nullptr) {
        for (Toggle* other : group->GetNode()->GetComponentsInChildren<Toggle>()) {
            // Toggles of a nested group are left alone. The siblings' listeners hear of it before
            // this toggle's own.
            if (other != this && other->Group() == group) other->SetOn(false);
        }
    }
    changed.Emit(on);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    // Sets the mark directly, since SetOn returns early for a state that has not changed.
    if (mark_) mark_->SetActive(on_);
}

void Toggle::OnTapped() {
    SetOn(!on_ || Group() != nullptr);
}

TWOFOLD_COMPONENT(Toggle);
TWOFOLD_COMPONENT(ToggleGroup);

}  // namespace twofold
