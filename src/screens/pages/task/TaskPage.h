#pragma once

#include <vector>

#include "foundation/util/Singleton.h"
#include "screens/board/IPage.h"

namespace twofold {

class SimpleScroller;
class TaskInfo;
class TaskToggle;

// The task page: the main and the daily tasks that are not claimed yet, and a button that claims, one by one, the
// finished tasks that the list's cells show.
class TaskPage : public Singleton<TaskPage>, public IPage {
public:
    static constexpr int kMainTab = 0;
    static constexpr int kDailyTab = 1;

    void Bind(Binder& bind) override;
    void Refresh() override { ShowTask(CurGrade, true); }

    void ShowTask(int grade, bool isForce);
    // Something is to be claimed: the one-tap button is lit.
    void SetRedPoint(bool isShow);

private:
    void OnStart() override;
    void RefreshIfShown();
    void RewardsAll();

    Ref<SimpleScroller> Scroller;
    std::vector<Ref<TaskToggle>> Toggles;
    Ref<Node> OneKeyReward;
    Ref<Node> emptyHint_;

    int CurGrade = kMainTab;
    bool IsShowTip = false;
};

}  // namespace twofold
