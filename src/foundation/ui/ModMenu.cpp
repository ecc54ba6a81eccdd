#include "foundation/ui/ModMenu.h"

#include "engine/scene/Binder.h"
#include "foundation/ui/ModTip.h"

namespace twofold {

void ModMenu::Bind(Binder& bind) {
    UIMod::Bind(bind);
    bind.Optional("goHUDRoot", goHUDRoot);
}

TWOFOLD_COMPONENT(ModMenu);
TWOFOLD_COMPONENT(ModTip);

}  // namespace twofold
