/*
 * Reads the layer by name and the order, both optional, so that what a constructor set, such as
 * TileMap's Ground, stays when absent.
 */
#include "engine/render/WorldDrawable.h"

#include "engine/scene/Binder.h"

namespace twofold {

void WorldDrawable::Bind(Binder& bind) {
    bind.Enum("layer", layer_,
              {{"Ground", SortingLayer::Ground},
               {"Default", SortingLayer::Default},
               {"Character", SortingLayer::Character},
               {"Effect", SortingLayer::Effect}});
    bind.Field("order", order_);
}

}  // namespace twofold
