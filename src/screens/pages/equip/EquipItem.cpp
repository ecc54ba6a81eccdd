/*
 * Draws one piece of equipment from its EquipInfo: grade frame, icon, level and, where the layout
 * has one, the score. The info is shared and not copied, so after a change to it RefreshData is
 * enough to redraw.
 */
#include "screens/pages/equip/EquipItem.h"

#include "client/core/Client.h"
#include "client/equip/EquipInfo.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/Atlas.h"
#include "screens/dialogs/equip/EquipInfoDialog.h"

namespace twofold {

void EquipItem::Bind(Binder& bind) {
    bind.Field("imgGrade", imgGrade);
    bind.Field("imgIcon", imgIcon);
    bind.Field("txtLevel", txtLevel);
    bind.Optional("score", score_);
    bind.Field("CanClick", CanClick);
    bind.Action("OnClick", &EquipItem::OnClick);
}

void EquipItem::SetData(std::shared_ptr<EquipInfo> equipInfo) {
    info = std::move(equipInfo);
    RefreshData();
}

void EquipItem::RefreshData() {
    // With no info nothing is drawn or cleared, so an earlier picture stays.
    if (!info) return;
    const Atlas& atlas = *Client::Ins()->Player->EquipAtlas();
    // A grade of 3 takes the sprite G3, while the icon's sprite is named by its bare number.
    imgGrade->SetSprite(atlas.GetSprite("G" + std::to_string(info->GradeLevel)));
    imgIcon->SetSprite(atlas.GetSprite(std::to_string(info->Data->Icon)));
    txtLevel->SetText(std::to_string(info->EquipLevel));
    if (score_) score_->SetText(std::to_string(info->Score()));
}

void EquipItem::OnClick() {
    if (CanClick && info) EquipInfoDialog::Show(info);
}

TWOFOLD_COMPONENT(EquipItem);

}  // namespace twofold
