#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace twofold {

class Image;
class TaskInfo;
class Text;

// One of the boxes on the activity bar. A tap opens it once it is reached, and otherwise shows what it holds.
class DailyActivityBox : public Component {
public:
    void Bind(Binder& bind) override;
    // Stands at its goal's share of `maxScore` along its parent.
    void Init(std::shared_ptr<TaskInfo> task, int maxScore);

private:
    void OnClick();

    // The chest while it cannot be opened, and while it can.
    Ref<Image> boxImage;
    Ref<Node> RewardImage;
    Ref<Text> goalText;

    std::shared_ptr<TaskInfo> taskInfo;
};

}  // namespace twofold
