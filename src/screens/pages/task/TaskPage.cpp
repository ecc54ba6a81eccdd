#include "screens/pages/task/TaskPage.h"

#include <algorithm>
#include <utility>

#include "client/core/Client.h"
#include "client/core/ClientEvent.h"
#include "client/core/Saturate.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/tasks/TaskInfo.h"
#include "client/tasks/TaskModule.h"
#include "engine/scene/Binder.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/SimpleScroller.h"
#include "screens/board/GameBoard.h"
#include "screens/pages/task/TaskItem.h"
#include "screens/pages/task/TaskToggle.h"

namespace twofold {
namespace {

using LocalizedUtil::T;
using TaskList = std::vector<std::shared_ptr<TaskInfo>>;

// What may advance a task while the page lies open.
constexpr const ClientEvent* kProgressEvents[] = {&GameModule::MapLevelUp, &GameModule::HeroLevelUp,
                                                  &GameModule::SpeedUp, &PlayerModule::GetADCoins};

TaskList UnclaimedTasks(int tab) {
    const TaskModule& module = *Client::Ins()->Task;
    TaskList tasks;
    if (tab == TaskPage::kMainTab) tasks.assign(module.MainTaskInfos.begin(), module.MainTaskInfos.end());
    if (tab == TaskPage::kDailyTab) {
        tasks.assign(module.DailyTaskInfos.begin(), module.DailyTaskInfos.end());
        std::ranges::sort(tasks, {}, [](const auto& task) { return std::pair(!task->IsCompleted(), task->TaskID()); });
    }
    std::erase_if(tasks, [](const auto& task) { return task->IsRewared(); });
    return tasks;
}

bool HasReward(int tab) {
    return std::ranges::any_of(UnclaimedTasks(tab), &TaskInfo::IsClaimable);
}

}  // namespace

void TaskPage::Bind(Binder& bind) {
    bind.Field("Scroller", Scroller);
    bind.Required("Toggles", Toggles);
    bind.Field("OneKeyReward", OneKeyReward);
    bind.Field("emptyHint", emptyHint_);
    bind.Action("RewardsAll", &TaskPage::RewardsAll);
}

void TaskPage::OnStart() {
    for (const ClientEvent* event : kProgressEvents) event->Register(this, &TaskPage::RefreshIfShown);
}

void TaskPage::RefreshIfShown() {
    if (GameBoard::Ins() && GameBoard::Ins()->CurPageType == PageType::Task) Refresh();
}

void TaskPage::ShowTask(int grade, bool isForce) {
    const bool isNewTab = std::exchange(CurGrade, grade) != grade;
    if (!isNewTab && !isForce) return;
    if (isNewTab) Scroller->ScrollTo(0);
    for (TaskToggle* toggle : Toggles) toggle->SetState(grade);
    TaskList taskInfos = UnclaimedTasks(grade);
    emptyHint_->SetActive(taskInfos.empty());
    Scroller->SetDatas(std::move(taskInfos));
}

void TaskPage::RewardsAll() {
    // The button is lit for either tab, so it turns to the other one rather than do nothing.
    const int otherTab = CurGrade == kMainTab ? kDailyTab : kMainTab;
    if (!HasReward(CurGrade) && HasReward(otherTab)) ShowTask(otherTab, false);
    int total = 0;
    for (const auto& task : UnclaimedTasks(CurGrade)) {
        if (task->GetReward()) total = SaturatingAdd(total, task->Data->Reward);
    }
    if (total == 0) return CommonTip::Show(T("UI_TASKITEM_2"));
    TaskItem::Pay(total, OneKeyReward->Position());
}

TWOFOLD_COMPONENT(TaskPage);

}  // namespace twofold
