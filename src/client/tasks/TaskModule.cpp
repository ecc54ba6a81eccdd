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

// True the first time that it is asked on a day.
bool TakeDailyTurn(const char* stampKey) {
    if (PlayerPrefsAES::GetLong(stampKey, 0) >= SUtility::Stamp_Today_00_00_00()) return false;
    PlayerPrefsAES::SetLong(stampKey, SUtility::Stamp_NowDateTime());
    return true;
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
    ResetOnNewDay();
    PlayerModule::EventOnTomorrow.Register(this, &TaskModule::OnTomorrow);
}

// A game left running past midnight starts the day's tasks as a start would, or yesterday's claimed tasks would stay
// claimed, and the double video would pay their points again into the new day's total. Midnight also takes the
// activity points away, and with them the boxes that were reached but not opened.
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

void TaskModule::ResetOnNewDay() {
    if (TakeDailyTurn(kDailyStampKey)) {
        for (const auto& task : DailyTaskInfos) task->Reset();
    }
    if (TakeDailyTurn(kActivityStampKey)) {
        for (const auto& task : ActivityTaskInfos) task->Reset();
        for (const auto& box : DailyBoxTaskInfos) box->Reset();
        PlayerModule* player = Client::Ins()->Player;
        player->SetIsDoubleBtnClicked(false);
        player->SetDoubleActivity(PlayerModule::kDefaultDoubleActivity);
    }
}

void TaskModule::RefreshBoxes() {
    for (const auto& box : DailyBoxTaskInfos) box->RefreshMarks();
}

}  // namespace twofold
