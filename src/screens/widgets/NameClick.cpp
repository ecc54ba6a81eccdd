/*
 * Keeps a team's name and flag in step between the widget and the player module. Enabling the
 * widget and confirming the dialog both go through Refresh, which stores the pair, draws it and
 * writes it back to the player.
 */
#include "screens/widgets/NameClick.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/dialogs/settings/SetNameFlagDialog.h"
#include "screens/widgets/FlagSprite.h"

namespace twofold {

void NameClick::Bind(Binder& bind) {
    bind.Field("txtName", txtName);
    bind.Field("imgFlag", imgFlag);
    bind.Action("OnClick", &NameClick::OnClick);
}

void NameClick::OnEnable() {
    const PlayerModule& player = *Client::Ins()->Player;
    Refresh(player.Name(), player.FlagIndex());
}

void NameClick::Refresh(const std::string& newName, int newImgIndex) {
    name = newName;
    imgIndex = newImgIndex;
    txtName->SetText(name);
    imgFlag->SetSprite(FlagSprite(imgIndex));
    Client::Ins()->Player->SetName(name);
    Client::Ins()->Player->SetFlagIndex(imgIndex);
}

void NameClick::OnClick() {
    // The dialog holds this callback and may outlast the widget, so it captures a Ref and checks
    // it before use.
    const auto onOk = [self = Ref(this)](const std::string& newName, int newImgIndex) {
        if (self) self->Refresh(newName, newImgIndex);
    };
    SetNameFlagDialog::Show(onOk, name, imgIndex);
}

TWOFOLD_COMPONENT(NameClick);

}  // namespace twofold
