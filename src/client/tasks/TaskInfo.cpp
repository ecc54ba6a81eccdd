/*
 * Counts progress towards task goals, stores it and keeps the red dots in step. Each kind of task
 * picks the event that it counts; the event reaches UpdateTask through CountOne, and RefreshMarks
 * then lights the dots that feed the module's root marks. Daily and activity tasks use the stored
 * count, while main tasks also look at the map level and boxes read the player's activity points.
 * InitData has to run after construction, since the constructor neither listens nor sets a dot.
 */
#include "client/tasks/TaskInfo.h"

#include <algorithm>
#include <span>
#include <string>

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/ports/BattlePort.h"
#include "client/tasks/TaskModule.h"
#include "engine/core/Log.h"
#include "foundation/data/PlayerPrefsAES.h"

namespace twofold {
namespace {

struct CountedEvent {
    TaskType type;
    const ClientEvent* event;
};

constexpr CountedEvent kDailyEvents[] = {
    {TaskType::PushWatchAD, &PlayerModule::PushWatchAD}, {TaskType::UpgradeSkill, &GameModule::SkillLevelUp},
    {TaskType::UpgradeHero, &GameModule::HeroLevelUp},   {TaskType::GetFreeCoin, &PlayerModule::GetADCoins},
    {TaskType::SpeedUp, &GameModule::SpeedUp},
};

constexpr CountedEvent kActivityEvents[] = {
    {TaskType::UpgradeSkill, &GameModule::SkillLevelUp},
    {TaskType::SpeedUp, &GameModule::SpeedUp},
    {TaskType::FitBoss, &GameModule::FitBoss},
    {TaskType::Challenge, &GameModule::Challenge},
    {TaskType::Arena, &GameModule::Arena},
    {TaskType::TenLucklyDraw, &GameModule::TenLucklyDraw},
    {TaskType::SellEquip, &GameModule::SellEquip},
    {TaskType::GetThreeTimeCoin, &GameModule::GetThreeTimeCoin},
    {TaskType::GetFreeDiamod, &GameModule::GetFreeDiamod},
    {TaskType::Automatic, &GameModule::Automatic},
};

constexpr CountedEvent kBoxEvents[] = {
    {TaskType::ActiveTo10, &GameModule::DailyBoxTo10},   {TaskType::ActiveTo30, &GameModule::DailyBoxTo30},
    {TaskType::ActiveTo50, &GameModule::DailyBoxTo50},   {TaskType::ActiveTo80, &GameModule::DailyBoxTo80},
    {TaskType::ActiveTo100, &GameModule::DailyBoxTo100},
};

const ClientEvent* EventOf(TaskType type, std::span<const CountedEvent> events) {
    for (const CountedEvent& counted : events) {
        if (counted.type == type) return counted.event;
    }
    // A type that is not in the list gives null, and its task then registers for nothing.
    return nullptr;
}

std::string ProgressKey(int id) {
    return "Task_Progress" + std::to_string(id);
}
std::string RewardKey(int id) {
    return "Task_IsRewared" + std::to_string(id);
}

}  // namespace

TaskInfo::TaskInfo(const TaskData* data, twofold::NotifyMark& root, const ClientEvent* counted)
    : Data(data),
      counted_(counted),
      progress_(PlayerPrefsAES::GetInt(ProgressKey(data->ID), 0)),
      isReward_(PlayerPrefsAES::GetBool(RewardKey(data->ID), false)) {
    NotifyMark.SetParentNotify(root);
}

void TaskInfo::SetProgress(int progress) {
    progress_ = progress;
    PlayerPrefsAES::SetInt(ProgressKey(TaskID()), progress);
}

void TaskInfo::SetIsRewared(bool isRewared) {
    isReward_ = isRewared;
    PlayerPrefsAES::SetBool(RewardKey(TaskID()), isRewared);
}

bool TaskInfo::GetReward(const std::function<void(bool)>& onDone) {
    const bool granted = IsClaimable();
    if (granted) {
        // The claim is stored before the callback runs, so asking again from inside it is refused.
        SetIsRewared(true);
        RefreshMarks();
    }
    if (onDone) onDone(granted);
    return granted;
}

void TaskInfo::UpdateTask(int value) {
    SetProgress(SaturatingAdd(Progress(), value));
    RefreshMarks();
}

void TaskInfo::InitData() {
    // A task that is complete at set-up needs no events. One that completes later goes on
    // listening, so its count can pass the goal.
    if (!IsCompleted()) Listen();
    RefreshMarks();
}

void TaskInfo::Reset() {
    // InitData may register again, so the old registration goes first. Progress is cleared before
    // that call because a task that still looks complete would not listen; a box therefore needs
    // the player's points to be below its goal by then.
    if (counted_) counted_->Remove(this, &TaskInfo::CountOne);
    SetProgress(0);
    SetIsRewared(false);
    InitData();
}

void TaskInfo::RefreshMarks() {
    NotifyMark.ChangeNotify(IsClaimable());
}

void TaskInfo::Listen() {
    if (counted_) counted_->Register(this, &TaskInfo::CountOne);
}

MainTaskInfo::MainTaskInfo(const TaskData* data, TaskModule& module)
    : TaskInfo(data, module.NotifyMark, &GameModule::MapLevelUp) {
    // This second dot feeds the one-key reward mark, while the inherited one feeds the general
    // task mark.
    MainNotyfyMark.SetParentNotify(module.NotityMark_OneKeyReward);
}

int MainTaskInfo::Progress() const {
    const Client* client = Client::Ins();
    // On map 8 with nothing stored this gives 7. With a goal of 7 stored, it still gives 7 after
    // the map has gone back to 1. Before the battle runs it gives 0, so nothing can be claimed.
    return client->Battle().IsRunning() ? std::max(client->Game->NowMapLevel() - 1, TaskInfo::Progress()) : 0;
}

void MainTaskInfo::UpdateTask(int /*value*/) {
    // The campaign starts over soon after its last boss, which must not take back a reward that is still waiting.
    if (IsCompleted()) SetProgress(Data->Goal);
    RefreshMarks();
}

void MainTaskInfo::InitData() {
    // Listens even when complete, unlike the base, because UpdateTask still has to store the goal
    // on a later event.
    Listen();
    InitMarks();
}

void MainTaskInfo::InitMarks() {
    RefreshMarks();
    if (IsClaimable()) Log::Error(Data->Desc);
}

void MainTaskInfo::RefreshMarks() {
    TaskInfo::RefreshMarks();
    MainNotyfyMark.ChangeNotify(IsClaimable());
}

DailyTaskInfo::DailyTaskInfo(const TaskData* data, TaskModule& module)
    : TaskInfo(data, module.NotifyMark, EventOf(data->Type, kDailyEvents)) {
    dailyOwnNotifyMark.SetParentNotify(module.NotityMark_OneKeyReward);
}

void DailyTaskInfo::RefreshMarks() {
    // The video task is done from the task list itself, so its dot also invites the player there beforehand.
    const bool invites = Data->Type == TaskType::PushWatchAD && !IsCompleted();
    NotifyMark.ChangeNotify(invites || IsClaimable());
    // The own dot leaves the invitation out, so the one-key reward mark lights only for a reward
    // that can be taken.
    dailyOwnNotifyMark.ChangeNotify(IsClaimable());
}

ActivityTaskInfo::ActivityTaskInfo(const TaskData* data, TaskModule& module)
    : TaskInfo(data, module.NotifyMark_Activity, EventOf(data->Type, kActivityEvents)) {}

ActivityBoxTaskInfo::ActivityBoxTaskInfo(const TaskData* data, TaskModule& module)
    : TaskInfo(data, module.NotifyMark_Activity, EventOf(data->Type, kBoxEvents)) {}

int ActivityBoxTaskInfo::Progress() const {
    // All boxes read this one total, so the stored count plays no part and their events only
    // refresh the dots.
    return Client::Ins()->Player->ActivityPoints();
}

}  // namespace twofold
