/*
 * Turns pointer events into taps and a sinking face. Releasing and disabling raise the face
 * whether or not the control is interactable, so it can't stay down.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Binder.h"
#include "engine/ui/TouchArea.h"

namespace twofold {

void Control::Bind(Binder& bind) {
    bind.Optional("face", face_);
    bind.Field("sink", sink_);
    bind.Field("interactable", interactable_);
}

void Control::OnPointerClick(const PointerEvent&) {
    if (interactable_) OnTapped();
}

void Control::OnPointerDown(const PointerEvent&) {
    SetSunk(interactable_);
}

void Control::OnPointerUp(const PointerEvent&) {
    SetSunk(false);
}

void Control::OnCreate() {
    TouchArea::Cover(*GetNode());
}

void Control::OnDisable() {
    SetSunk(false);
}

void Control::SetSunk(bool sunk) {
    // Moves only on a change, so offsets never add up: with a sink of 8, a face at y = 100 goes to
    // 92 and back to 100.
    if (std::exchange(sunk_, sunk) == sunk || !face_) return;
    face_->SetAnchoredPosition(face_->AnchoredPosition() + Vec2(0, sunk ? -sink_ : sink_));
}

}  // namespace twofold
