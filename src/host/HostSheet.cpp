#include "host/HostSheet.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"

namespace twofold {

TWOFOLD_COMPONENT(HostSheet);

void HostSheet::Bind(Binder& bind) {
    bind.Action("Confirm", &HostSheet::Confirm);
    bind.Action("Cancel", &HostSheet::Cancel);
}

// Or the key would close the dialog underneath, which is waiting for the answer.
void HostSheet::OnCreate() {
    Input::ReserveBackKey(this);
}

void HostSheet::OnUpdate() {
    if (Input::TakeBackKey(this)) Cancel();
}

void HostSheet::Close(bool confirmed) {
    GetNode()->Destroy();
    if (const auto onClosed = std::exchange(OnClosed, nullptr)) onClosed(confirmed);
}

}  // namespace twofold
