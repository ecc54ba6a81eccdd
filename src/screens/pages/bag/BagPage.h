#pragma once

#include <memory>
#include <vector>

#include "foundation/util/Singleton.h"
#include "screens/board/IPage.h"

namespace twofold {

class BagItemInfo;
class BagToggle;
class SimpleScroller;

// The bag page: the unworn equipment, best first and filtered by grade, with a button that sells a whole grade.
class BagPage : public Singleton<BagPage>, public IPage {
public:
    static constexpr int kAllGrades = -1;

    void Bind(Binder& bind) override;

    void ShowBag(int grade);
    // Builds the present filter's list anew.
    void Refresh() override;
    void OneKeySell();

private:
    void OnStart() override { Refresh(); }
    void OnUpdate() override;

    Ref<SimpleScroller> Scroller;
    std::vector<Ref<BagToggle>> Toggles;
    Ref<Node> goSell;
    Ref<Node> emptyHint_;

    int CurGrade = kAllGrades;
    // Padded with null entries to fill the page.
    std::vector<std::shared_ptr<BagItemInfo>> list;
    int bagRevision_ = 0;
};

}  // namespace twofold
