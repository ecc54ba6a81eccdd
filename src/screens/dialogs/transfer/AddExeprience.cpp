#include "screens/dialogs/transfer/AddExeprience.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"

namespace twofold {

void AddExeprience::OnPointerDown(const PointerEvent& /*event*/) {
    isPointDown = true;
    longPressInvoked = false;
    invokeTime = Clock::Time();
}

void AddExeprience::OnPointerUp(const PointerEvent& /*event*/) {
    const bool wasDown = std::exchange(isPointDown, false);
    if (wasDown && !longPressInvoked && Clock::Time() - invokeTime < singleInterval) SinglePressEvent.Emit();
}

void AddExeprience::OnUpdate() {
    if (!isPointDown || Clock::Time() - invokeTime <= longInterval) return;
    invokeTime = Clock::Time();
    longPressInvoked = true;
    LongPressEvent.Emit();
}

TWOFOLD_COMPONENT(AddExeprience);

}  // namespace twofold
