/*
 * Presents the items won in a draw, the finest one on its own with its name and the full set in a
 * list. Show drops an empty draw, which OnUIShowArgs relies on, since the maximum of an empty
 * range is undefined.
 */
#include "screens/dialogs/lottery/GetItemRewardDialog.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/ModMenu.h"
#include "screens/pages/equip/EquipItem.h"

namespace twofold {

void GetItemRewardDialog::Show(EquipList items) {
    if (items.empty()) return;
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/GetItemRewardDialog"}, UIArgs::For<GetItemRewardDialog>(std::move(items)));
}

void GetItemRewardDialog::Bind(Binder& bind) {
    bind.Field("SimpleScroller", SimpleScroller);
    bind.Field("best", best_);
    bind.Field("bestName", bestName_);
    bind.Action("Close", &GetItemRewardDialog::Close);
}

void GetItemRewardDialog::OnUIShowArgs(EquipList items) {
    equipInfos = std::move(items);
    // Pairs compare grade first and score only on a tie: grade 3 with score 10 beats grade 2 with
    // score 90.
    const auto rank = [](const auto& item) { return std::pair(item->GradeLevel, item->Score()); };
    best_->SetData(std::ranges::max(equipInfos, {}, rank));
    bestName_->SetText(best_->info->Data->Name);
    SimpleScroller->SetDatas(equipInfos);
    // A single item is already shown as the best, so the list would only repeat it.
    SimpleScroller->GetNode()->SetActive(equipInfos.size() > 1);
    AudioManager::PlaySfx("Audio/reward");
}

TWOFOLD_COMPONENT(GetItemRewardDialog);

}  // namespace twofold
