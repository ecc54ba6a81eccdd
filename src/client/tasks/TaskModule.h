#pragma once

#include <memory>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/TableMap.h"
#include "client/tasks/TaskInfo.h"
#include "engine/core/Ref.h"

namespace twofold {

class TaskItem;

// Owns every task and the roots of their red dots. Daily tasks, activity tasks and boxes start afresh at the start of
// each day that the game sees, whether it starts on that day or runs through its midnight (PlayerModule::OnEachNewDay).
class TaskModule : public SelfSavingModule {
public:
    void InitJsonLiteDB(const JsonLiteDB& db, const JObject* json) override;
    void Ready() override;

    // For the battle's start: main tasks have no progress before it, so their dots wait for this call.
    void RefreshMainTasks();

    // The dots of the task list, of the daily activity and of the claim-all button.
    twofold::NotifyMark NotifyMark;
    twofold::NotifyMark NotifyMark_Activity;
    twofold::NotifyMark NotityMark_OneKeyReward;

    TableMap<TaskData> MainTaskDatas{"Task"};
    TableMap<TaskData> DailyTaskDatas{"Task"};
    TableMap<TaskData> DailyBoxTaskDatas{"Task"};
    TableMap<TaskData> ActivityTaskDatas{"Task"};

    // In table order. Main tasks claimed before this start are left out.
    std::vector<std::shared_ptr<MainTaskInfo>> MainTaskInfos;
    std::vector<std::shared_ptr<DailyTaskInfo>> DailyTaskInfos;
    std::vector<std::shared_ptr<ActivityBoxTaskInfo>> DailyBoxTaskInfos;
    std::vector<std::shared_ptr<ActivityTaskInfo>> ActivityTaskInfos;

    // The task page's cells that have shown a main or a daily task, each once: the one-tap claim claims what they show.
    std::vector<Ref<TaskItem>> mainTaskItems;
    std::vector<Ref<TaskItem>> dailyTaskItems;

private:
    TableMap<TaskData>& TableFor(const TaskData& task);
    void ResetOnNewDay();
    void RefreshBoxes();
    // The tasks' turn at the start of a day.
    void OnTomorrow();
};

}  // namespace twofold
