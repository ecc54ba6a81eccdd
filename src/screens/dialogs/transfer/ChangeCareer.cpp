/*
 * Handles a profession's tab: looks through the heroes on the map for one of that profession and
 * points the whole transfer dialog at it. The training buttons, the dialog and the page each keep
 * their own reference to the hero, so Init must set them all before it asks for a redraw.
 */
#include "screens/dialogs/transfer/ChangeCareer.h"

#include "battle/fighters/Hero.h"
#include "client/game/GameEnums.h"
#include "client/game/HeroInfo.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Graphic.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/CommonTip.h"
#include "screens/board/TogChangeProfessionType.h"
#include "screens/dialogs/transfer/AddExeprience.h"
#include "screens/dialogs/transfer/TransferDialog.h"

namespace twofold {

void ChangeCareer::Bind(Binder& bind) {
    TogChangeProfessionType::BindProfession(bind, ProfessionType);
    bind.Field("MainAddExeprience", MainAddExeprience);
    bind.Field("ViceAddExperiecne", ViceAddExperiecne);
    bind.Field("GoSelect", GoSelect);
    bind.Field("GoLock", GoLock);
    bind.Field("GoIcon", GoIcon);
    bind.Action("OnClick", &ChangeCareer::OnClick);
}

void ChangeCareer::Init(bool isShow) {
    // Cleared first, so a hero found earlier does not linger when the search finds none.
    Hero = nullptr;
    for (const Ref<twofold::Hero>& fighter : Hero::HeroList) {
        if (!fighter || !fighter->Info || fighter->Info->Data->ProfessionType != ProfessionType) continue;
        Hero = fighter;
        // The tab keeps a hero that is not ready, but the buttons, the dialog and the page are not
        // given it.
        if (!TransferDialog::IsReady(fighter)) {
            if (isShow) CommonTip::Show(LocalizedUtil::T("NO_HERO_LEVEL_TO_TEN"));
            return;
        }
        for (AddExeprience* button : {MainAddExeprience, ViceAddExperiecne}) button->Hero = fighter;
        TransferDialog::Ins()->Hero = fighter;
        TransferPage::Ins()->Hero = fighter;
    }
    if (Hero) {
        // The page turns to the profession before the panel is drawn for its hero.
        TransferPage::Ins()->ChangeProfessionType(ProfessionType);
        TransferDialog::Ins()->RefreshPanel(Hero);
    } else if (isShow) {
        CommonTip::Show(LocalizedUtil::T("UI_CHANGECAREER_INIT"));
    }
}

void ChangeCareer::SetLock(bool isLocked) {
    GoLock->SetActive(isLocked);
    GoIcon->SetGrey(isLocked);
}

TWOFOLD_COMPONENT(ChangeCareer);

}  // namespace twofold
