#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace twofold {

// The walkable cells of a map, laid out as a dense grid so that the path finder tests a cell and
// keeps notes about it in constant time. Owned by the map.
class WalkGrid {
public:
    static constexpr int kNotWalkable = -1;

    WalkGrid() = default;
    explicit WalkGrid(std::span<const Cell> cells);

    // Walkable cells are numbered from 0 to Count() - 1.
    int Count() const { return count_; }
    int IndexOf(Cell cell) const {
        const Cell local = cell - origin_;
        if (local.x < 0 || local.y < 0 || local.x >= size_.x || local.y >= size_.y) return kNotWalkable;
        return indices_[SlotOf(local)];
    }
    bool Contains(Cell cell) const { return IndexOf(cell) != kNotWalkable; }

private:
    std::size_t SlotOf(Cell local) const { return static_cast<std::size_t>(local.y * size_.x + local.x); }

    Cell origin_{0, 0};
    Cell size_{0, 0};
    int count_ = 0;
    std::vector<int> indices_;
};

}  // namespace twofold
