/*
 * Passes a back key press on to the host as a quit request.
 */
#include "services/bridge/NativeBackPress.h"

#include "client/core/Client.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Input.h"
#include "foundation/ui/ModMenu.h"
#include "services/bridge/NativeModule.h"

namespace twofold {

TWOFOLD_COMPONENT(NativeBackPress);

void NativeBackPress::OnLateUpdate() {
    const bool dialogOpen = ModMenu::Ins() && ModMenu::Ins()->HasDialog();
    // TakeBackKey comes last, so no press is taken while either of the other conditions fails.
    if (Client::IsInited() && !dialogOpen && Input::TakeBackKey()) Client::Ins()->Native->Quit();
}

}  // namespace twofold
