/*
 * Carries the update action to the dialog as an overlay argument. The button runs the action if
 * there is one, and closes the dialog either way.
 */
#include "screens/launcher/UpdateDialog.h"

#include "engine/scene/Binder.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {

void UpdateDialog::Show(std::function<void()> action) {
    ModMenu::Ins()->Overlay({kAlphaBGBlock, "UI/UpdateDialog"}, UIArgs::For<UpdateDialog>(std::move(action)));
}

void UpdateDialog::Bind(Binder& bind) {
    bind.Action("Onclick", &UpdateDialog::Onclick);
}

void UpdateDialog::Onclick() {
    if (_action) _action();
    Close();
}

TWOFOLD_COMPONENT(UpdateDialog);

}  // namespace twofold
