/*
 * Opens a screen from its template and, when the screen is shown, runs six text keys through the
 * localization lookup into one label. The writes follow each other with no wait between them, so
 * the label is left with the sixth text. The back button closes the screen through the handler in
 * the header.
 */
#include "screens/testboards/LocalizationBoard.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {

void LocalizationBoard::Show() {
    ModMenu::Ins()->Cover({"UI/LocalizationBoard"});
}

void LocalizationBoard::Bind(Binder& bind) {
    bind.Field("dynamicText", dynamicText);
    bind.Action("OnBackClick", &LocalizationBoard::OnBackClick);
}

// Each sample is looked up, so that a missing one shows in the log; the last stays.
void LocalizationBoard::OnUIShow() {
    for (const auto key : {LString::UI_LOCALIZATIONBOARD_ONUISHOW_1, LString::UI_LOCALIZATIONBOARD_ONUISHOW_2,
                           LString::UI_LOCALIZATIONBOARD_ONUISHOW_3, LString::UI_LOCALIZATIONBOARD_ONUISHOW_4,
                           LString::UI_LOCALIZATIONBOARD_ONUISHOW_5, LString::UI_LOCALIZATIONBOARD_ONUISHOW_6}) {
        dynamicText->SetText(LocalizedUtil::ToLocalized(key));
    }
}

TWOFOLD_COMPONENT(LocalizationBoard);

}  // namespace twofold
