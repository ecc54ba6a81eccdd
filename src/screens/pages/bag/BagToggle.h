#pragma once

#include "engine/scene/Component.h"

namespace twofold {

// One of the bag page's filter tabs.
class BagToggle : public Component {
public:
    void Bind(Binder& bind) override;
    void SetState(int nowGrade) { goToggle->SetActive(nowGrade == Grade); }

private:
    void OnClick();

    // A grade, or BagPage::kAllGrades.
    int Grade = 0;
    Ref<Node> goToggle;
};

}  // namespace twofold
