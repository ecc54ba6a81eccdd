#pragma once

#include <functional>

#include "client/tasks/NotifyMark.h"
#include "client/tasks/TaskData.h"
#include "engine/core/Object.h"

namespace twofold {

class ClientEvent;
class TaskModule;

// One task's progress, whether its reward was taken, and its red dot. The TaskModule makes the four kinds below, and
// the screens pay their rewards.
class TaskInfo : public Object {
public:
    int TaskID() const { return Data->ID; }
    virtual int Progress() const { return progress_; }
    void SetProgress(int progress);
    bool IsCompleted() const { return Progress() >= Data->Goal; }
    bool IsRewared() const { return isReward_; }
    void SetIsRewared(bool isRewared);
    bool IsClaimable() const { return IsCompleted() && !IsRewared(); }

    // Succeeds once, when the task is complete; the caller then pays. `onDone` gets the same answer.
    bool GetReward(const std::function<void(bool)>& onDone = {});
    virtual void UpdateTask(int value);
    // Starts listening and sets the dots.
    virtual void InitData();
    // Starts the task afresh for a new day.
    virtual void Reset();
    virtual void RefreshMarks();

    twofold::NotifyMark NotifyMark;
    const TaskData* const Data;

protected:
    // `counted` is null for a task that nothing advances.
    TaskInfo(const TaskData* data, twofold::NotifyMark& root, const ClientEvent* counted);

    void Listen();

private:
    // What the counted event does.
    void CountOne() { UpdateTask(1); }

    const ClientEvent* counted_;
    int progress_;
    bool isReward_;
};

// Asks for a campaign level to be passed. It is never reset.
class MainTaskInfo : public TaskInfo {
public:
    MainTaskInfo(const TaskData* data, TaskModule& module);

    // The last level passed, and never less than the goal once that was reached; 0 until the battle is there.
    int Progress() const override;
    void UpdateTask(int value) override;
    void InitData() override;
    // Sets the dots as the set-up does; a task that waits to be claimed is also logged, as an error.
    void InitMarks();
    void Reset() override {}
    void RefreshMarks() override;

    twofold::NotifyMark MainNotyfyMark;
};

// Asks for something to be done a few times a day, for diamonds.
class DailyTaskInfo : public TaskInfo {
public:
    DailyTaskInfo(const TaskData* data, TaskModule& module);

    void RefreshMarks() override;

    twofold::NotifyMark dailyOwnNotifyMark;
};

// Asks for something to be done a few times a day, for activity points.
class ActivityTaskInfo : public TaskInfo {
public:
    ActivityTaskInfo(const TaskData* data, TaskModule& module);
};

// A box that opens at a number of the day's activity points.
class ActivityBoxTaskInfo : public TaskInfo {
public:
    ActivityBoxTaskInfo(const TaskData* data, TaskModule& module);

    int Progress() const override;
    void UpdateTask(int /*value*/) override { RefreshMarks(); }
};

}  // namespace twofold
