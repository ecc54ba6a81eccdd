#pragma once

#include <vector>

#include "engine/ui/GraphicOrder.h"

namespace twofold {

// The top of a tree of interface nodes. A root canvas is scaled so that its reference size always fits the screen,
// and keeps its node as large as the screen; its world is canvas units from the screen's centre. A canvas below
// another only gives its part of the tree a sorting order.
class Canvas : public GraphicModifier {
public:
    // In the order they were enabled.
    static const std::vector<Canvas*>& Enabled();
    // The root canvas on or above a node, or null.
    static Canvas* RootOf(const Node* node);

    void Bind(Binder& bind) override;
    void Modify(GraphicContext& context) const override;

    bool IsRoot() const { return RootOf(GetNode()) == this; }
    Vec2 Reference() const { return Root().reference_; }
    // Makes it a root that follows the screen's size.
    void SetReference(Vec2 reference);

    // A higher order is drawn later and touched first.
    int SortingOrder() const { return order_; }
    // Also makes a nested canvas leave the order and the clip of what is above it.
    void SetSortingOrder(int order);

    float PixelsPerUnit() const;
    Affine ViewTransform() const;
    Vec2 WorldToScreen(Vec2 point) const { return ViewTransform().Apply(point); }
    Vec2 ScreenToWorld(Vec2 point) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void FitScreen();
    const Canvas& Root() const;

    Vec2 reference_{1080, 1920};
    bool fitsScreen_ = false;
    int order_ = 0;
    bool overridesSorting_ = false;
};

}  // namespace twofold
