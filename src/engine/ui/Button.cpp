/*
 * Adds the "click" event to what a control already binds.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Binder.h"

namespace twofold {

void Button::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Event("click", click);
}

TWOFOLD_COMPONENT(Button);

}  // namespace twofold
