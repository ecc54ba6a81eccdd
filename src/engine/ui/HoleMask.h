#pragma once

#include "engine/ui/Graphic.h"

namespace twofold {

// Covers its node's rectangle with its colour, except for one round hole. Touches do not pass through the hole.
class HoleMask : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const Affine& worldToScreen) override;

    // In canvas units from the centre of the screen, like a node's position.
    Vec2 Center() const { return center_; }
    void SetCenter(Vec2 center) { center_ = center; }
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

private:
    Vec2 center_{0, 0};
    float radius_ = 0;
};

}  // namespace twofold
