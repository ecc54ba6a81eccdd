/*
 * Shows one rules text, chosen as the dialog opens by whether a LotteryDialog instance exists.
 */
#include "screens/dialogs/pve/RuleDialog.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/ModMenu.h"
#include "screens/dialogs/lottery/LotteryDialog.h"

namespace twofold {

void RuleDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/RuleDialog"});
}

void RuleDialog::Bind(Binder& bind) {
    bind.Field("txtTip", txtTip);
    bind.Action("Close", &RuleDialog::Close);
}

void RuleDialog::OnUIShow() {
    using LocalizedUtil::T;
    const std::string rules = LotteryDialog::Ins() ? T("RULEDIALOG_LOTTERY") : T("UI_PVERULEDIALOG_ONUISHOW");
    // Looks for a backslash followed by the letter n, two characters in the text, and puts a blank
    // line in their place.
    txtTip->SetText(ReplaceAll(rules, "\\n", "\n\n"));
}

TWOFOLD_COMPONENT(RuleDialog);

}  // namespace twofold
