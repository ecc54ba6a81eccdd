#pragma once

#include <memory>
#include <vector>

#include "foundation/util/Singleton.h"

namespace twofold {

class ActivityTaskInfo;
class SimpleScroller;

// The list of the day's activity tasks in the daily activity dialog: what can be claimed first, then what is still
// open, then what was claimed, each in table order.
class ActivityTaksController : public Singleton<ActivityTaksController> {
public:
    void Bind(Binder& bind) override;
    void Refresh() { RefreshCompleteList(); }

private:
    void OnCreate() override;
    void RefreshCompleteList();

    Ref<SimpleScroller> _simpleScroller;
    // In table order.
    std::vector<std::shared_ptr<ActivityTaskInfo>> activityTaskInfoList;
};

}  // namespace twofold
