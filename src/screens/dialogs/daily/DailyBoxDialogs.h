#pragma once

#include <memory>

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class Image;
class TaskInfo;
class Text;

// Shows what an activity box holds.
class DailyBoxDialog : public UIBehaviour {
public:
    void Bind(Binder& bind) override;
    void OnUIShowArgs(const std::shared_ptr<TaskInfo>& box);

private:
    Ref<Image> RewardIcon;
    Ref<Text> Count;
    // Says whether the prize was taken.
    Ref<Text> State;
};

// For a box that has just been opened.
class DailyBoxRewardDialog : public DailyBoxDialog {
public:
    static void Show(std::shared_ptr<TaskInfo> box);
};

// For a box that is out of reach or was opened before.
class DailyBoxShowDialog : public DailyBoxDialog {
public:
    static void Show(std::shared_ptr<TaskInfo> box);
};

}  // namespace twofold
