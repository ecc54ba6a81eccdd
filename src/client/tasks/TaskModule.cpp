#include "client/tasks/TaskModule.h"

#include "client/core/Client.h"
#include "client/core/TableRows.h"
#include "client/player/PlayerModule.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/util/SUtility.h"

namespace twofold {
namespace {

constexpr const char* kDailyStampKey = "DailyTaskStamp";
constexpr const char* kActivityStampKey = "ActivityTaskStamp";

TaskData ReadTask(const TableRow& row) {
    return {.ID = row["ID"].AsInt(),
            .Flag = row["Flag"].AsEnum<TaskFlag>(),
            .Type = row["Type"].AsEnum<TaskType>(),
            .Icon = row["Icon"].AsInt(),
            .Title = row["Title"].AsString(),
            .Desc = row["Desc"].AsString(),
            .Goal = row["Goal"].AsInt(),
            .Reward = row["Reward"].AsInt()};
}

template <class Task>
void BuildTasks(TaskModule& module, const TableMap<TaskData>& rows, std::vector<std::shared_ptr<Task>>& tasks) {
    for (const TaskData& row : rows) tasks.emplace_back(std::make_shared<Task>(&row, module))->InitData();
}

}  // namespace

void TaskModule::InitJsonLiteDB(const JsonLiteDB& db, const JObject* /*json*/) {
    ForEachRow(db, "Task", [this](const TableRow& row) {
        const TaskData task = ReadTask(row);
        TableFor(task).Add(task.ID, task);
    });
}

void TaskModule::Ready() {
    BuildTasks(*this, MainTaskDatas, MainTaskInfos);
    std::erase_if(MainTaskInfos, [](const auto& task) { return task->IsRewared(); });
    BuildTasks(*this, DailyTaskDatas, DailyTaskInfos);
    BuildTasks(*this, ActivityTaskDatas, ActivityTaskInfos);
    BuildTasks(*this, DailyBoxTaskDatas, DailyBoxTaskInfos);
    Client::Ins()->Player->OnEachNewDay(this, &TaskModule::OnTomorrow);
}

// Alike at a start on a new day and at a midnight that the running game sees: else yesterday's claimed tasks would
// stay claimed until a restart, and the double video would pay their points again into the new day's total. The wallet
// has taken the activity points away just before, and with them the boxes that were reached but not opened.
void TaskModule::OnTomorrow() {
    ResetOnNewDay();
    RefreshBoxes();
}

void TaskModule::RefreshMainTasks() {
    for (const auto& task : MainTaskInfos) task->InitMarks();
}

TableMap<TaskData>& TaskModule::TableFor(const TaskData& task) {
    if (task.Flag == TaskFlag::Box) return DailyBoxTaskDatas;
    if (task.Flag == TaskFlag::Activity) return ActivityTaskDatas;
    return task.Type == TaskType::Main ? MainTaskDatas : DailyTaskDatas;
}

// The moments of the last resets stay in the save as "DailyTaskStamp" and "ActivityTaskStamp".
void TaskModule::ResetOnNewDay() {
    for (const auto& task : DailyTaskInfos) task->Reset();
    PlayerPrefsAES::SetLong(kDailyStampKey, SUtility::Stamp_NowDateTime());
    for (const auto& task : ActivityTaskInfos) task->Reset();
    for (const auto& box : DailyBoxTaskInfos) box->Reset();
    PlayerModule* player = Client::Ins()->Player;
    player->SetIsDoubleBtnClicked(false);
    player->SetDoubleActivity(PlayerModule::kDefaultDoubleActivity);
    PlayerPrefsAES::SetLong(kActivityStampKey, SUtility::Stamp_NowDateTime());
}

void TaskModule::RefreshBoxes() {
    for (const auto& box : DailyBoxTaskInfos) box->RefreshMarks();
}

}  // namespace twofold
