#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace twofold {

// The base of the widgets that are tapped. Its node's whole rectangle takes touches, and its face, if it has one,
// sinks while it is pressed. One that is not interactable still keeps touches from what lies behind it.
class Control : public Component, public PointerClickHandler, public PointerPressHandler {
public:
    void Bind(Binder& bind) override;

    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void OnPointerClick(const PointerEvent& event) final;
    void OnPointerDown(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;

protected:
    virtual void OnTapped() = 0;
    void OnCreate() override;
    void OnDisable() override;

private:
    void SetSunk(bool sunk);

    Ref<Node> face_;
    float sink_ = 8;
    bool sunk_ = false;
    bool interactable_ = true;
};

}  // namespace twofold
