#pragma once

#include <memory>

#include "foundation/ui/SimpleScroller.h"

namespace twofold {

class DailyTaskInfo;
class Image;
class MainTaskInfo;
class TaskInfo;
class Text;

// One main or daily task in the task page's list. The task module keeps every cell that showed a task of either kind,
// for the one-tap claim.
class TaskItem : public SimpleCellView<std::shared_ptr<TaskInfo>> {
public:
    void Bind(Binder& bind) override;
    void UpdateCell(int index, const std::shared_ptr<TaskInfo>& data) override;

    // Claims the task shown, pays it with its toast and diamonds flying from the cell, and tells whether it paid.
    // Without `showTip` a claim that cannot be made says nothing.
    bool OnRewardClick(bool showTip);

    // The task shown: one of them, or none.
    std::shared_ptr<MainTaskInfo> mainTaskInfo;
    std::shared_ptr<DailyTaskInfo> dailyTaskInfo;

private:
    TaskInfo* Task() const;
    void RefreshData();
    void OnRewardButton() { OnRewardClick(true); }
    void OnPushADClick();

    Ref<Image> imgIcon;
    Ref<Text> txtTitle;
    Ref<Text> txtDesc;
    Ref<Text> txtButton;
    Ref<Text> videoReward_;
    // The button of the video task, and that of every other.
    Ref<Node> goWatchAD;
    Ref<Node> goNormal;
};

}  // namespace twofold
