#include "screens/dialogs/transfer/ChangeCareer.h"

#include "client/game/GameEnums.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Graphic.h"
#include "screens/board/TogChangeProfessionType.h"
#include "screens/dialogs/transfer/TransferDialog.h"

namespace twofold {

void ChangeCareer::Bind(Binder& bind) {
    TogChangeProfessionType::BindProfession(bind, ProfessionType);
    bind.Field("GoSelect", GoSelect);
    bind.Field("GoLock", GoLock);
    bind.Field("GoIcon", GoIcon);
    bind.Action("OnClick", &ChangeCareer::OnClick);
}

void ChangeCareer::SetLock(bool isLocked) {
    GoLock->SetActive(isLocked);
    GoIcon->SetGrey(isLocked);
}

void ChangeCareer::OnClick() {
    TransferDialog::Ins()->ChangeProfessionType(ProfessionType);
}

TWOFOLD_COMPONENT(ChangeCareer);

}  // namespace twofold
