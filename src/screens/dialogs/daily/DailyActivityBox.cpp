/*
 * Places one box on the bar, draws its state and handles the tap. A tap tries to claim first and,
 * depending on the result, pays and announces the prize or only shows it. Either way the dialog's
 * InitPage redraws the bar, which calls Init on the boxes in use, this one included.
 */
#include "screens/dialogs/daily/DailyActivityBox.h"

#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "client/tasks/TaskInfo.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/util/Atlas.h"
#include "screens/dialogs/daily/BoxPrize.h"
#include "screens/dialogs/daily/DailyActivityDialog.h"
#include "screens/dialogs/daily/DailyBoxDialogs.h"

namespace twofold {

void DailyActivityBox::Bind(Binder& bind) {
    bind.Field("boxImage", boxImage);
    bind.Field("RewardImage", RewardImage);
    bind.Field("goalText", goalText);
    bind.Action("OnClick", &DailyActivityBox::OnClick);
}

void DailyActivityBox::Init(std::shared_ptr<TaskInfo> task, int maxScore) {
    taskInfo = std::move(task);
    Node& node = *GetNode();
    // Both numbers are cast to float, or a goal of 50 out of 100 would divide to 0 instead of 0.5,
    // half the parent's width. The height stays as laid out.
    const float share = static_cast<float>(taskInfo->Data->Goal) / static_cast<float>(maxScore);
    node.SetAnchoredPosition({node.Parent()->Size().x * share, node.AnchoredPosition().y});
    goalText->SetText(std::to_string(taskInfo->Data->Goal));
    RewardImage->SetActive(taskInfo->IsClaimable());
    boxImage->GetNode()->SetActive(!taskInfo->IsClaimable());
    boxImage->SetSprite(
        Client::Ins()->Player->CommonAtlas()->GetSprite(taskInfo->IsRewared() ? "已领取" : "ChestClosed"));
}

void DailyActivityBox::OnClick() {
    // The claim itself, not just a question: Pay runs only when it succeeds, so a tap on a box
    // already taken pays nothing.
    if (!taskInfo->GetReward()) {
        DailyActivityDialog::Ins()->InitPage();
        return DailyBoxShowDialog::Show(taskInfo);
    }
    BoxPrize::Of(*taskInfo->Data).Pay();
    AudioManager::PlaySfx("Audio/reward");
    DailyActivityDialog::Ins()->InitPage();
    DailyBoxRewardDialog::Show(taskInfo);
}

TWOFOLD_COMPONENT(DailyActivityBox);

}  // namespace twofold
