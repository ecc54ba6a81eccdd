/*
 * Fills one equipment slot from a hero and opens the dialog that suits its state. SetData stores
 * the hero and the slot's type, then RefreshData draws either the worn item or the add mark.
 * OnClick looks the worn item up again at each tap, so it follows the hero and not what was last
 * drawn.
 */
#include "screens/pages/equip/HeroEquipItem.h"

#include "client/core/Client.h"
#include "client/equip/EquipModule.h"
#include "client/game/HeroInfo.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/util/Atlas.h"
#include "screens/dialogs/equip/EquipInfoDialog.h"
#include "screens/dialogs/equip/SelectEquipDialog.h"
#include "screens/pages/equip/EquipItem.h"

namespace twofold {

void HeroEquipItem::Bind(Binder& bind) {
    bind.Field("EquipItem", EquipItem);
    bind.Field("goAdd", goAdd);
    bind.Optional("imgEquipType", imgEquipType);
    bind.Action("OnClick", &HeroEquipItem::OnClick);
}

void HeroEquipItem::SetData(std::shared_ptr<HeroInfo> heroInfo, EquipType type) {
    info = std::move(heroInfo);
    equipType = type;
    RefreshData();
}

void HeroEquipItem::RefreshData() {
    if (!info) return;
    // Bound as optional, so a slot without this image skips the step.
    if (imgEquipType) {
        const std::string kind = std::to_string(static_cast<int>(info->Data->MainEquipType));
        imgEquipType->SetSprite(Client::Ins()->Player->CommonAtlas()->GetSprite("MainEquip_" + kind));
        imgEquipType->SizeToSprite();
    }
    const auto worn = info->GetTypeEquip(equipType);
    goAdd->GetNode()->SetActive(!worn);
    // Grey when CanFill refuses the slot; a tap on the empty slot then opens nothing.
    goAdd->SetGrey(!CanFill());
    EquipItem->GetNode()->SetActive(worn != nullptr);
    // For an empty slot the hidden item is still handed the null.
    EquipItem->SetData(worn);
}

bool HeroEquipItem::CanFill() const {
    return Client::Ins()->Equip->CanEquip(info->Data->MainEquipType, equipType);
}

void HeroEquipItem::OnClick() {
    if (!info) return;
    if (const auto worn = info->GetTypeEquip(equipType)) {
        EquipInfoDialog::Show(worn, info);
    } else if (CanFill()) {
        SelectEquipDialog::Show(equipType, info);
    }
}

TWOFOLD_COMPONENT(HeroEquipItem);

}  // namespace twofold
