/*
 * Feeds the scroller with the activity tasks, first in table order and then regrouped on each
 * Refresh.
 */
#include "screens/dialogs/daily/ActivityTaksController.h"

#include "client/core/Client.h"
#include "client/tasks/TaskInfo.h"
#include "client/tasks/TaskModule.h"
#include "engine/scene/Binder.h"
#include "foundation/ui/SimpleScroller.h"

namespace twofold {

void ActivityTaksController::Bind(Binder& bind) {
    bind.Field("_simpleScroller", _simpleScroller);
}

void ActivityTaksController::OnCreate() {
    Singleton::OnCreate();
    // Copies the list but shares the tasks, so a later regrouping sees their current state.
    activityTaskInfoList = Client::Ins()->Task->ActivityTaskInfos;
    _simpleScroller->SetDatas(activityTaskInfoList);
}

void ActivityTaksController::RefreshCompleteList() {
    // With A claimed, B open and C claimable, the groups are 2, 1 and 0, and the list reads C, B,
    // A.
    const auto group = [](const ActivityTaskInfo& task) { return task.IsRewared() ? 2 : task.IsCompleted() ? 0 : 1; };
    std::vector<std::shared_ptr<ActivityTaskInfo>> tasks;
    for (const int shown : {0, 1, 2}) {
        for (const auto& task : activityTaskInfoList) {
            if (group(*task) == shown) tasks.push_back(task);
        }
    }
    _simpleScroller->SetDatas(std::move(tasks));
}

TWOFOLD_COMPONENT(ActivityTaksController);

}  // namespace twofold
