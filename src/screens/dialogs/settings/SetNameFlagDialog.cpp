/*
 * Lets the player edit a team name and step through flags, then hands both to the callback given
 * to Show. The members name and imgIndex hold the current choice, and Refresh copies them to the
 * widgets. Typed text reaches name only through InEndEdit, so OK passes on the last accepted name,
 * not the raw field. Close alone drops the changes.
 */
#include "screens/dialogs/settings/SetNameFlagDialog.h"

#include <cstdlib>

#include "client/core/Client.h"
#include "client/player/WordFilterModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "foundation/ui/ModMenu.h"
#include "screens/widgets/FlagSprite.h"

namespace twofold {
namespace {

constexpr int kFilterDepth = 1;

}  // namespace

void SetNameFlagDialog::Show(Completion onOk, const std::string& teamName, int flagIndex) {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/SetNameFlagDialog"},
                            UIArgs::For<SetNameFlagDialog>(std::move(onOk), teamName, flagIndex));
}

void SetNameFlagDialog::Bind(Binder& bind) {
    bind.Field("inName", inName);
    bind.Field("imgFlag", imgFlag);
    bind.Action("BtnChangeFlag", &SetNameFlagDialog::BtnChangeFlag);
    bind.Action("InEndEdit", &SetNameFlagDialog::InEndEdit);
    bind.Action("BtnOk", &SetNameFlagDialog::BtnOk);
    bind.Action("Close", &SetNameFlagDialog::Close);
}

void SetNameFlagDialog::OnUIShowArgs(Completion onOk, const std::string& teamName, int flagIndex) {
    action = std::move(onOk);
    Refresh(teamName, flagIndex);
}

void SetNameFlagDialog::Refresh(const std::string& newName, int newImgIndex) {
    name = newName;
    imgIndex = newImgIndex;
    inName->SetText(name);
    imgFlag->SetSprite(FlagSprite(FlagIndex()));
}

void SetNameFlagDialog::BtnChangeFlag(int num) {
    // Refresh also rewrites the field from name, so text not yet accepted by InEndEdit is
    // replaced.
    Refresh(name, imgIndex + num);
}

void SetNameFlagDialog::InEndEdit() {
    // The field also loses the keyboard when the game ends around it.
    if (!Client::IsInited()) return;
    const std::string typed = inName->GetText();
    // A team always has a name, so a blank field gets the last one back.
    if (typed.find_first_not_of(' ') != typed.npos)
        Client::Ins()->WordFilter->Filter(typed, name, kFilterDepth, false, false, "*");
    inName->SetText(name);
}

void SetNameFlagDialog::BtnOk() {
    // The check matters because calling an empty std::function throws.
    if (action) action(name, FlagIndex());
    Close();
}

int SetNameFlagDialog::FlagIndex() const {
    // A remainder in C++ keeps the sign of imgIndex, so abs is needed to stay within 0 and
    // kFlagCount - 1.
    return std::abs(imgIndex % kFlagCount);
}

TWOFOLD_COMPONENT(SetNameFlagDialog);

}  // namespace twofold
