#include "services/bridge/NativeBackPress.h"

#include "client/core/Client.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Input.h"
#include "services/bridge/NativeModule.h"

namespace twofold {

TWOFOLD_COMPONENT(NativeBackPress);

void NativeBackPress::OnLateUpdate() {
    if (Client::IsInited() && Input::TakeBackKey()) Client::Ins()->Native->Quit();
}

}  // namespace twofold
