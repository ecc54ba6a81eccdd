/*
 * Shows one task in a reused list cell and pays out its reward. UpdateCell sorts the data into the
 * main or the daily pointer, Task returns whichever is set, and RefreshData draws from it. A claim
 * calls the task's GetReward first and reaches Pay only if that succeeds. Pay refreshes the page,
 * which may hand this cell another task, so both claim paths take hold of what they need
 * beforehand.
 */
#include "screens/pages/task/TaskItem.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/game/MapData.h"
#include "client/player/CurrencyType.h"
#include "client/player/PlayerModule.h"
#include "client/tasks/TaskData.h"
#include "client/tasks/TaskInfo.h"
#include "client/tasks/TaskModule.h"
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

// Each cell once, so that the lists stay as long as the list view has cells.
void Keep(std::vector<Ref<TaskItem>>& cells, TaskItem* cell) {
    // Refs whose cell is gone are dropped first, so the list does not grow with dead entries.
    std::erase_if(cells, [](const Ref<TaskItem>& kept) { return !kept; });
    if (std::ranges::find(cells, cell, &Ref<TaskItem>::Get) == cells.end()) cells.emplace_back(cell);
}

// Pays a claimed task with the wallet's toast, and takes it off the list.
void Pay(int diamonds) {
    Client::Ins()->Player->AddDiamond(diamonds, true);
    AudioManager::PlaySfx("Audio/reward");
    // The page may be gone by then; the diamonds are added either way.
    if (TaskPage* page = TaskPage::Ins()) page->Refresh();
}

}  // namespace

void TaskItem::Bind(Binder& bind) {
    bind.Field("imgIcon", imgIcon);
    bind.Field("txtTitle", txtTitle);
    bind.Field("txtDesc", txtDesc);
    bind.Field("txtButton", txtButton);
    bind.Field("videoReward", videoReward_);
    bind.Field("goWatchAD", goWatchAD);
    bind.Field("goNormal", goNormal);
    bind.Action("OnRewardClick", &TaskItem::OnRewardButton);
    bind.Action("OnPushADClick", &TaskItem::OnPushADClick);
}

void TaskItem::UpdateCell(int /*index*/, const std::shared_ptr<TaskInfo>& data) {
    // A cast that fails gives null, which also clears the pointer left from the cell's last task.
    // Null data clears both, and then nothing is drawn.
    mainTaskInfo = std::dynamic_pointer_cast<MainTaskInfo>(data);
    dailyTaskInfo = std::dynamic_pointer_cast<DailyTaskInfo>(data);
    TaskModule& module = *Client::Ins()->Task;
    if (mainTaskInfo) Keep(module.mainTaskItems, this);
    // A cell that changes kind stays in its former list, where its null pointer tells a reader to
    // skip it.
    if (dailyTaskInfo) Keep(module.dailyTaskItems, this);
    if (Task()) RefreshData();
}

TaskInfo* TaskItem::Task() const {
    return mainTaskInfo ? static_cast<TaskInfo*>(mainTaskInfo.get()) : dailyTaskInfo.get();
}

void TaskItem::RefreshData() {
    const TaskInfo& task = *Task();
    const TaskData& row = *task.Data;
    const bool isMain = mainTaskInfo != nullptr;
    const bool completed = task.IsCompleted();
    imgIcon->SetSprite(Client::Ins()->Player->TaskAtlas()->GetSprite(std::to_string(row.Icon)));
    // A main task shows only whether it is done; a daily one shows its progress capped at the
    // goal, so 7 of 5 reads (5/5).
    txtTitle->SetText(isMain ? Format("{0} ({1})", row.Title, T(completed ? "UI_TASKITEM" : "UI_TASKITEM_1"))
                             : Format("{0} ({1}/{2})", row.Title, std::min(task.Progress(), row.Goal), row.Goal));
    // A main task's Goal is counted from the first map's ID: if that were 101, a Goal of 105 would
    // read as 5.
    const int goal = isMain ? row.Goal - MapData::kFirstMapID + 1 : row.Goal;
    txtDesc->SetText(ReplaceAll(row.Desc, "#", std::to_string(goal)));
    for (Text* label : {txtButton, videoReward_}) label->SetText(Format("x {0}", row.Reward));

    // Once completed, the video task switches to the normal button, through which it can be
    // claimed.
    const bool offersVideo = !isMain && row.Type == TaskType::PushWatchAD && !completed;
    goWatchAD->SetActive(offersVideo);
    goNormal->SetActive(!offersVideo);
    UIGrey::SetImagesGrey(*goNormal, !completed);
}

bool TaskItem::OnRewardClick(bool showTip) {
    TaskInfo* task = Task();
    if (!task) return false;
    if (!task->IsCompleted()) {
        if (showTip) CommonTip::Show(T("UI_TASKITEM_2"));
        return false;
    }
    // GetReward makes the claim itself, so a refusal must end here, before any payment.
    if (!task->GetReward()) {
        if (showTip) CommonTip::Show(T("UI_TASKITEM_3"));
        return false;
    }
    // The refresh may give this cell to another task.
    const int diamonds = task->Data->Reward;
    Pay(diamonds);
    // Pay has already added the diamonds; without a wallet on screen only the flying icons are
    // left out.
    if (CoinDiamond* wallet = CoinDiamond::Ins())
        wallet->GetCurrencyEff(GetNode()->Position(), CurrencyType::Diamond, diamonds, kMostIcons);
    return true;
}

// The list may give this cell to another task before the video ends.
void TaskItem::OnPushADClick() {
    if (!dailyTaskInfo) return;
    // The lambda holds its own shared pointer, which keeps the task alive and the same whatever
    // the cell shows by then.
    Client::Ins()->Player->ShowVideo([task = dailyTaskInfo](bool watched) {
        if (!watched) return;
        // Sent before the claim, since the video button is offered only while the task is not
        // completed.
        PlayerModule::PushWatchAD.Trigger();
        if (!task->GetReward()) return CommonTip::Show(T("UI_TASKITEM_3"));
        Pay(task->Data->Reward);
    });
}

TWOFOLD_COMPONENT(TaskItem);

}  // namespace twofold
