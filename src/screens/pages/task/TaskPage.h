#pragma once

#include <vector>

#include "foundation/util/Singleton.h"
#include "screens/board/IPage.h"

namespace twofold {

class SimpleScroller;
class TaskInfo;
class TaskToggle;

// The task page: the main and the daily tasks that are not claimed yet, and a button that claims all finished ones
// of the tab on show.
class TaskPage : public Singleton<TaskPage>, public IPage {
public:
    static constexpr int kMainTab = 0;
    static constexpr int kDailyTab = 1;

    void Bind(Binder& bind) override;
    void Refresh() override { ShowTask(CurGrade, true); }

    void ShowTask(int grade, bool isForce);

private:
    void OnStart() override;
    void RefreshIfShown();
    void RewardsAll();

    Ref<SimpleScroller> Scroller;
    std::vector<Ref<TaskToggle>> Toggles;
    Ref<Node> OneKeyReward;
    Ref<Node> emptyHint_;

    int CurGrade = kMainTab;
};

}  // namespace twofold
