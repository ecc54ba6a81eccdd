/*
 * Lists the equipment that can fill one slot of one hero and passes a tapped item on to its sheet.
 * Show asks the equip module first and opens nothing but a tip when the answer is no. Otherwise
 * OnUIShowArgs stores the slot and hero and fills the scroller, whose cells report back through
 * OnEquipItemClick.
 */
#include "screens/dialogs/equip/SelectEquipDialog.h"

#include "client/core/Client.h"
#include "client/equip/EquipModule.h"
#include "client/game/HeroInfo.h"
#include "engine/scene/Binder.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/SimpleScroller.h"
#include "screens/dialogs/equip/EquipInfoDialog.h"

namespace twofold {

void SelectEquipDialog::Show(EquipType type, std::shared_ptr<HeroInfo> hero) {
    if (!Client::Ins()->Equip->CanEquip(hero->Data->MainEquipType, type)) {
        return CommonTip::Show(LocalizedUtil::T("UI_SELECTEQUIPDIALOG"));
    }
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/SelectEquipDialog"}, UIArgs::For<SelectEquipDialog>(type, std::move(hero)));
}

void SelectEquipDialog::Bind(Binder& bind) {
    bind.Field("Scroller", Scroller);
    bind.Action("Close", &SelectEquipDialog::Close);
}

void SelectEquipDialog::OnUIShowArgs(EquipType type, std::shared_ptr<HeroInfo> hero) {
    equipType = type;
    heroInfo = std::move(hero);
    // hero has been moved from by now, so the query must read heroInfo.
    Scroller->SetDatas(Client::Ins()->Equip->GetMyEquipsByType(heroInfo->Data->MainEquipType, equipType));
}

void SelectEquipDialog::OnEquipItemClick(std::shared_ptr<EquipInfo> item) const {
    // The hero goes along so that the sheet offers wearing instead of selling.
    EquipInfoDialog::Show(std::move(item), heroInfo);
}

TWOFOLD_COMPONENT(SelectEquipDialog);

}  // namespace twofold
