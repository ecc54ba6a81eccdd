/*
 * Shows one of two nodes for the toggle's state, at creation and after each change.
 */
#include "foundation/ui/SettingToggle.h"

#include "engine/scene/Binder.h"

namespace twofold {

void SettingToggle::Bind(Binder& bind) {
    bind.Field("onNode", onNode);
    bind.Field("offNode", offNode);
    if (!GetToggle()) bind.Fail("SettingToggle needs a Toggle on its node");
}

void SettingToggle::Refresh() {
    onNode->SetActive(GetToggle()->IsOn());
    offNode->SetActive(!GetToggle()->IsOn());
}

void SettingToggle::OnCreate() {
    GetToggle()->changed.Connect(this, &SettingToggle::Refresh);
    // The signal tells of later changes only, so the starting state needs this call.
    Refresh();
}

TWOFOLD_COMPONENT(SettingToggle);

}  // namespace twofold
