#pragma once

#include "engine/scene/Component.h"

namespace twofold {

// A marker that a screen's template may carry. Markers are numbered, and the one after the last that the player
// tapped is shown.
class GuideItem : public Component {
public:
    void Bind(Binder& bind) override;
    void BtnClick();

private:
    void OnUpdate() override;

    int GuideIndex = 0;
    Ref<Node> goItem;
    // The last marker's own click has been scheduled.
    bool flag = false;
};

}  // namespace twofold
