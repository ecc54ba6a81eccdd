/*
 * Shows a box's prize in two layouts that share one class. Each Show opens its own prefab but
 * passes the box to the base, whose OnUIShowArgs works the prize out afresh from the task data and
 * fills the widgets. Nothing is paid here.
 */
#include "screens/dialogs/daily/DailyBoxDialogs.h"

#include "client/tasks/TaskInfo.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/UIArgs.h"
#include "screens/dialogs/daily/BoxPrize.h"

namespace twofold {

void DailyBoxDialog::Bind(Binder& bind) {
    bind.Field("RewardIcon", RewardIcon);
    bind.Field("Count", Count);
    // Optional, since a layout may do without the line; OnUIShowArgs then stops after the icon and
    // count.
    bind.Optional("State", State);
    bind.Action("Close", &DailyBoxDialog::Close);
}

void DailyBoxDialog::OnUIShowArgs(const std::shared_ptr<TaskInfo>& box) {
    const BoxPrize prize = BoxPrize::Of(*box->Data);
    RewardIcon->SetSprite(prize.Icon());
    Count->SetText(prize.CountText());
    if (!State) return;
    State->SetText(box->IsRewared() ? LocalizedUtil::T("YOU_HAVE_RECEIVED_YOUR_REWARD")
                                    : LocalizedUtil::T("YOU_WILL_RECEIVE", box->Data->Goal));
}

void DailyBoxRewardDialog::Show(std::shared_ptr<TaskInfo> box) {
    // UIArgs names the base class because that is where OnUIShowArgs is declared.
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/DailyBoxRewardDialog"}, UIArgs::For<DailyBoxDialog>(std::move(box)));
}

void DailyBoxShowDialog::Show(std::shared_ptr<TaskInfo> box) {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/DailyBoxShowDialog"}, UIArgs::For<DailyBoxDialog>(std::move(box)));
}

TWOFOLD_COMPONENT(DailyBoxRewardDialog);
TWOFOLD_COMPONENT(DailyBoxShowDialog);

}  // namespace twofold
