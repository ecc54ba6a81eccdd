/*
 * Opens a fixed sheet over the current screen; closing it is the one action that it binds.
 */
#include "screens/dialogs/hero/WarriorInfoDialog.h"

#include "engine/scene/Binder.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {

void WarriorInfoDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/WarriorInfoDialog"});
}

void WarriorInfoDialog::Bind(Binder& bind) {
    bind.Action("Close", &WarriorInfoDialog::Close);
}

TWOFOLD_COMPONENT(WarriorInfoDialog);

}  // namespace twofold
