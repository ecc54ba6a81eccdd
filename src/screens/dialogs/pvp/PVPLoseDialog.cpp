/*
 * Opens the dialog with the score change as its argument and shows it; the standing and the OK
 * button come from PVPResultDialog.
 */
#include "screens/dialogs/pvp/PVPLoseDialog.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {

void PVPLoseDialog::Show(int addScore) {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/PVPLoseDialog"}, UIArgs::For<PVPLoseDialog>(addScore));
}

void PVPLoseDialog::OnUIShowArgs(int addScore) {
    // Unlike the win dialog, puts no plus sign in front.
    txtAddScore->SetText(ToText(addScore));
    AudioManager::PlaySfx("Audio/lose");
}

TWOFOLD_COMPONENT(PVPLoseDialog);

}  // namespace twofold
