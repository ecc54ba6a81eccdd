/*
 * Settles the column count first, then the block's extent, and fits the node around it before any
 * child is placed in its cell.
 */
#include "engine/ui/Grid.h"

#include "engine/scene/Binder.h"

namespace twofold {

int CellsThatFit(float room, float cell, float gap) {
    // Cells that fit exactly must not lose a column to rounding.
    constexpr float kSlack = 0.01f;
    // N cells have N - 1 gaps, so one gap is added to the room: 320 with cells of 100 and gaps of
    // 10 gives 330 / 110 = 3.
    return cell + gap > 0 ? std::max(1, static_cast<int>((room + gap + kSlack) / (cell + gap))) : 1;
}

void Grid::Bind(Binder& bind) {
    LayoutGroup::Bind(bind);
    bind.Field("cell", cell_);
    bind.Field("columns", columns_);
}

void Grid::Arrange(const std::vector<Node*>& children) {
    if (children.empty()) return FitAround({});
    const Vec2 cell = cell_ == Vec2{} ? children.front()->Size() : cell_;
    const Vec2 pitch = cell + gap_;
    const int count = static_cast<int>(children.size());
    const int columns = std::min(count, columns_ > 0 ? columns_ : CellsThatFit(Inner().Width(), cell.x, gap_.x));
    // Rows round up: 7 children in 3 columns take (7 + 2) / 3 = 3. The gap after the last cell
    // comes off.
    const Vec2 extent = Vec2(columns, (count + columns - 1) / columns) * pitch - gap_;
    FitAround(extent);

    // Read after FitAround, which may have resized the node.
    const Vec2 topLeft = Inner().min + (Inner().Size() - extent) * align_ + Vec2(0, extent.y);
    for (int i = 0; i < count; ++i) Place(*children[i], topLeft + Vec2(i % columns, -(i / columns)) * pitch, cell);
}

TWOFOLD_COMPONENT(Grid);

}  // namespace twofold
