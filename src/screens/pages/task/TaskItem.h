#pragma once

#include <memory>

#include "foundation/ui/SimpleScroller.h"

namespace twofold {

class Image;
class TaskInfo;
class Text;

// One main or daily task in the task page's list.
class TaskItem : public SimpleCellView<std::shared_ptr<TaskInfo>> {
public:
    // Pays for tasks that were just claimed, with diamonds flying from that place, and takes them off the list.
    static void Pay(int diamonds, Vec2 from);

    void Bind(Binder& bind) override;
    void UpdateCell(int index, const std::shared_ptr<TaskInfo>& data) override;

private:
    void RefreshData();
    void OnRewardClick();
    void OnPushADClick();

    Ref<Image> imgIcon;
    Ref<Text> txtTitle;
    Ref<Text> txtDesc;
    Ref<Text> txtButton;
    Ref<Text> videoReward_;
    // The button of the video task, and that of every other.
    Ref<Node> goWatchAD;
    Ref<Node> goNormal;

    std::shared_ptr<TaskInfo> task_;
};

}  // namespace twofold
