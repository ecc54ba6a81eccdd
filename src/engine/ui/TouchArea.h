#pragma once

#include "engine/ui/Graphic.h"

namespace twofold {

// Makes its node's rectangle catch touches, and shows nothing.
class TouchArea : public Graphic {
public:
    // Gives the node one unless it has one.
    static void Cover(Node& node);

    TouchArea() { SetTakesTouches(true); }
    void Draw(Painter&, const Affine&) override {}
};

}  // namespace twofold
