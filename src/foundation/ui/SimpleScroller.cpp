#include "foundation/ui/SimpleScroller.h"

#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"

namespace twofold {

void SimpleScroller::ClearActive() {
    fill_ = nullptr;
    ResetItems(0);
}

void SimpleScroller::ThrowWrongCell(const Node& cell) {
    throw std::logic_error(cell.Path() + " has no SimpleCellView for the type of its list's items");
}

void SimpleScroller::FillCell(Node& cell, int index) {
    // A copy keeps the items alive if the cell sets new ones.
    if (const auto fill = fill_) fill(cell, index);
}

TWOFOLD_COMPONENT(SimpleScroller);

}  // namespace twofold
