/*
 * Finds the smallest rectangle round the walkable cells and numbers them in the order given.
 */
#include "battle/map/WalkGrid.h"

#include <glm/common.hpp>

namespace twofold {

WalkGrid::WalkGrid(std::span<const Cell> cells) {
    if (cells.empty()) return;
    Cell last = origin_ = cells.front();
    for (Cell cell : cells) {
        origin_ = glm::min(origin_, cell);
        last = glm::max(last, cell);
    }
    size_ = last - origin_ + 1;
    indices_.assign(static_cast<std::size_t>(size_.x * size_.y), kNotWalkable);
    for (Cell cell : cells) {
        int& index = indices_[SlotOf(cell - origin_)];
        // A cell listed twice keeps its first number, so Count() counts distinct cells.
        if (index == kNotWalkable) index = count_++;
    }
}

}  // namespace twofold
