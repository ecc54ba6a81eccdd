#pragma once

#include "engine/scene/Component.h"

namespace twofold {

// One of the task page's two tabs.
class TaskToggle : public Component {
public:
    void Bind(Binder& bind) override;
    void SetState(int nowGrade) { goToggle->SetActive(nowGrade == Grade); }

private:
    void OnClick();

    int Grade = 0;
    Ref<Node> goToggle;
};

}  // namespace twofold
