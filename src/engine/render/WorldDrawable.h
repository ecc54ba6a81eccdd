#pragma once

#include "engine/render/Drawable.h"

namespace twofold {

// From back to front.
enum class SortingLayer { Ground, Default, Character, Effect };

// Something that the main camera sees, drawn by layer, then by order, then as it stands in the tree. Below a
// canvas it is part of the interface instead, and is drawn in tree order and canvas units.
class WorldDrawable : public Drawable {
public:
    void Bind(Binder& bind) override;
    Role DrawingRole() const override { return Role::WorldDrawable; }

    SortingLayer Layer() const { return layer_; }
    void SetLayer(SortingLayer layer) { layer_ = layer; }
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }
    // Whether all that is below its node takes its layer and order.
    virtual bool SortsDescendants() const { return false; }

private:
    SortingLayer layer_ = SortingLayer::Default;
    int order_ = 0;
};

}  // namespace twofold
