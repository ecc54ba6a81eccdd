#include "screens/pages/task/TaskItem.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/game/MapData.h"
#include "client/player/CurrencyType.h"
#include "client/player/PlayerModule.h"
#include "client/tasks/TaskData.h"
#include "client/tasks/TaskInfo.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/UIGrey.h"
#include "foundation/util/Atlas.h"
#include "screens/pages/task/TaskPage.h"
#include "screens/widgets/CoinDiamond.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

constexpr int kMostIcons = 30;

void Claim(TaskInfo& task, Vec2 from) {
    if (!task.IsCompleted()) return CommonTip::Show(T("UI_TASKITEM_2"));
    if (!task.GetReward()) return CommonTip::Show(T("UI_TASKITEM_3"));
    TaskItem::Pay(task.Data->Reward, from);
}

}  // namespace

void TaskItem::Pay(int diamonds, Vec2 from) {
    Client::Ins()->Player->AddDiamond(diamonds, true);
    AudioManager::PlaySfx("Audio/reward");
    if (CoinDiamond* wallet = CoinDiamond::Ins())
        wallet->GetCurrencyEff(from, CurrencyType::Diamond, diamonds, kMostIcons);
    if (TaskPage* page = TaskPage::Ins()) page->Refresh();
}

void TaskItem::Bind(Binder& bind) {
    bind.Field("imgIcon", imgIcon);
    bind.Field("txtTitle", txtTitle);
    bind.Field("txtDesc", txtDesc);
    bind.Field("txtButton", txtButton);
    bind.Field("videoReward", videoReward_);
    bind.Field("goWatchAD", goWatchAD);
    bind.Field("goNormal", goNormal);
    bind.Action("OnRewardClick", &TaskItem::OnRewardClick);
    bind.Action("OnPushADClick", &TaskItem::OnPushADClick);
}

void TaskItem::UpdateCell(int /*index*/, const std::shared_ptr<TaskInfo>& data) {
    task_ = data;
    RefreshData();
}

void TaskItem::RefreshData() {
    const TaskData& row = *task_->Data;
    const bool isMain = row.Type == TaskType::Main;
    const bool completed = task_->IsCompleted();
    imgIcon->SetSprite(Client::Ins()->Player->TaskAtlas()->GetSprite(std::to_string(row.Icon)));
    txtTitle->SetText(isMain ? Format("{0} ({1})", row.Title, T(completed ? "UI_TASKITEM" : "UI_TASKITEM_1"))
                             : Format("{0} ({1}/{2})", row.Title, std::min(task_->Progress(), row.Goal), row.Goal));
    const int goal = isMain ? row.Goal - MapData::kFirstMapID + 1 : row.Goal;
    txtDesc->SetText(ReplaceAll(row.Desc, "#", std::to_string(goal)));
    for (Text* label : {txtButton, videoReward_}) label->SetText(Format("x {0}", row.Reward));

    const bool offersVideo = row.Type == TaskType::PushWatchAD && !completed;
    goWatchAD->SetActive(offersVideo);
    goNormal->SetActive(!offersVideo);
    UIGrey::SetImagesGrey(*goNormal, !completed);
}

void TaskItem::OnRewardClick() {
    Claim(*task_, GetNode()->Position());
}

// The list may give this cell to another task before the video ends.
void TaskItem::OnPushADClick() {
    Client::Ins()->Player->ShowVideo([task = task_, from = GetNode()->Position()](bool watched) {
        if (!watched) return;
        PlayerModule::PushWatchAD.Trigger();
        Claim(*task, from);
    });
}

TWOFOLD_COMPONENT(TaskItem);

}  // namespace twofold
