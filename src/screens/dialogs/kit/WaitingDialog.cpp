/*
 * Opens the waiting overlay, which takes no arguments and binds no action here.
 */
#include "screens/dialogs/kit/WaitingDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {

void WaitingDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/Menu/WaitingDialog"});
}

TWOFOLD_COMPONENT(WaitingDialog);

}  // namespace twofold
