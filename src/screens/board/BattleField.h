#pragma once

#include "engine/scene/Component.h"

namespace twofold {

// On the board: the open part of the map, where the fight is seen, between the side buttons, under the level strip and
// over the open page or the button that opens one. It clips the fight's bars and numbers to that part, and the camera
// frames the fight in it.
class BattleField : public Component {
public:
    void Bind(Binder& bind) override;

    // In canvas units; none while the board is out of sight.
    std::optional<Rect> Open() const;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    Ref<Node> withPage_;
    Ref<Node> withoutPage_;
};

}  // namespace twofold
