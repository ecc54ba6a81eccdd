#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace twofold {

// Hands out rectangles of an area, in any mix of shapes, and never takes one back.
class RectPacker {
public:
    explicit RectPacker(Cell size) : free_{{{0, 0}, size}} {}

    // The corner of a rectangle of that size which overlaps no earlier one; nothing when there is no room for it.
    std::optional<Cell> Reserve(Cell size);

private:
    struct Space {
        Cell corner, size;

        int Area() const { return size.x * size.y; }
    };

    std::vector<Space> free_;
};

}  // namespace twofold
