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
#include "foundation/ui/UIGrey.h"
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

// Claims, cell by cell, what the cells of one list show, and tells the diamonds paid. Every claim draws the list again,
// so that the cells may show other tasks then, or more cells join: all are visited again.
template <class Shown>
int ClaimShown(const std::vector<Ref<TaskItem>>& cells, Shown shown) {
    int total = 0;
    for (size_t next = 0; next < cells.size();) {
        TaskItem* cell = cells[next++];
        if (!cell || !(cell->*shown)) continue;
        const int reward = (cell->*shown)->Data->Reward;
        if (!cell->OnRewardClick(false)) continue;
        total = SaturatingAdd(total, reward);
        next = 0;
    }
    return total;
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
    if (Client* client = Client::Ins())
        client->Task->NotityMark_OneKeyReward.AddOnChange(this, [this](bool isOn) { SetRedPoint(isOn); });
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

void TaskPage::SetRedPoint(bool isShow) {
    IsShowTip = isShow;
    UIGrey::SetImagesGrey(*OneKeyReward, !isShow);
}

// Each task is paid as its own button would pay it, and the toast of the total comes last.
void TaskPage::RewardsAll() {
    if (!IsShowTip) CommonTip::Show(T("UI_TASKITEM_2"));
    const TaskModule& module = *Client::Ins()->Task;
    const int total = SaturatingAdd(ClaimShown(module.mainTaskItems, &TaskItem::mainTaskInfo),
                                    ClaimShown(module.dailyTaskItems, &TaskItem::dailyTaskInfo));
    if (total != 0) CommonTip::Show(T("GAMECLIENT_PLAYERMODULE_ADDDIAMOND", total));
}

TWOFOLD_COMPONENT(TaskPage);

}  // namespace twofold
