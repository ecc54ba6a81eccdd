#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace twofold {

class Painter;

// A component that puts something on the screen. Drawing never changes the game: frames may pass undrawn.
class Drawable : public Component {
public:
    virtual void Draw(Painter& painter, const Affine& worldToScreen) = 0;
    Role DrawingRole() const override { return Role::Drawable; }

protected:
    // From the node's own units to the screen.
    Affine ToScreen(const Affine& worldToScreen) const { return worldToScreen * GetNode()->WorldTransform(); }
};

}  // namespace twofold
