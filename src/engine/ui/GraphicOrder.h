#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace twofold {

class Canvas;
class Drawable;
class Graphic;

// What a node of the interface inherits from those above it.
struct GraphicContext {
    const Canvas* canvas = nullptr;  // the root
    int sortingOrder = 0;
    Rect clip;  // in screen pixels
    float alpha = 1;
    bool blocksTouches = true;
};

// A component that changes how its node, and all below it, is drawn or touched.
class GraphicModifier : public Component {
public:
    virtual void Modify(GraphicContext& context) const = 0;
    Role DrawingRole() const override { return Role::GraphicModifier; }
};

// One thing that a canvas shows. Its pointers are good until the end of the frame.
struct PlacedGraphic : GraphicContext {
    Drawable* drawable = nullptr;
    Graphic* graphic = nullptr;  // the same object; null for particles and sprites below a canvas
    std::size_t treeIndex = 0;

    // Around its node's rectangle, unclipped.
    Rect ScreenRect() const;
    // Whether a touch at that screen point stops here.
    bool Catches(Vec2 screenPoint) const;
};

// Replaces the contents of `out` by every live graphic, from back to front: by canvas order, then in tree order.
// Invisible and clipped ones are among them. Drawing and touching both go by this one order.
void CollectGraphics(std::vector<PlacedGraphic>& out);
// The same, with the drawables that are not graphics.
void CollectDrawables(std::vector<PlacedGraphic>& out);

}  // namespace twofold
