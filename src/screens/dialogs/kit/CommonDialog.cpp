/*
 * Fills and answers the message dialogs. Both registered classes share this one implementation and
 * differ in the template they open. OnUIShowArgs sets the texts and stores the two actions, and a
 * tap on either button ends in Answer.
 */
#include "screens/dialogs/kit/CommonDialog.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"

namespace twofold {
namespace {

// The holder is what gets hidden: for a title or message the label itself, for a button the whole
// button, so that no blank button remains. It is also switched back on for a text that is not
// empty.
void Fill(Text& label, const std::string& text, const Component& holder) {
    label.SetText(text);
    holder.GetNode()->SetActive(!text.empty());
}

}  // namespace

void MessageDialog::Bind(Binder& bind) {
    bind.Optional("TitleText", TitleText);
    bind.Field("ContentText", ContentText);
    bind.Field("ConfirmText", ConfirmText);
    bind.Field("CancelText", CancelText);
    bind.Field("BtnConfirm", BtnConfirm);
    bind.Field("BtnCancel", BtnCancel);
    bind.Optional("transAD", transAD);
    bind.Action("OnConfirm", &MessageDialog::OnConfirm);
    bind.Action("OnCancel", &MessageDialog::OnCancel);
}

void MessageDialog::OnUIShowArgs(Label title, Label content, Label confirmText, Label cancelText, Action confirmAction,
                                 Action cancelAction) {
    // A template may lack a title, in which case the title passed in is ignored.
    if (TitleText) Fill(*TitleText, title, *TitleText);
    Fill(*ContentText, content, *ContentText);
    Fill(*ConfirmText, confirmText, *BtnConfirm);
    Fill(*CancelText, cancelText, *BtnCancel);
    confirmAction_ = std::move(confirmAction);
    cancelAction_ = std::move(cancelAction);
}

std::string MessageDialog::DefaultTitle() {
    return LocalizedUtil::T("UI_COMMONBTNICONDIALOG");
}

std::string MessageDialog::DefaultConfirmText() {
    return LocalizedUtil::T("UI_COMMONBTNICONDIALOG_1");
}

std::string MessageDialog::DefaultCancelText() {
    return LocalizedUtil::T("UI_SELLHEROITEM_ONDROP_4");
}

void MessageDialog::Answer(const Action& action) {
    Close();
    // An Alert without an action leaves both functions empty, and calling an empty std::function
    // would throw.
    if (action) action();
}

TWOFOLD_COMPONENT(CommonDialog);
TWOFOLD_COMPONENT(CommonBtnIconDialog);

}  // namespace twofold
