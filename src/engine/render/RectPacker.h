#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace twofold {

// Hands out rectangles of an area, in any mix of shapes.
class RectPacker {
public:
    explicit RectPacker(Cell size) : free_{{{0, 0}, size}} {}

    // The corner of a rectangle of that size which overlaps no earlier one; nothing when there is no room for it.
    std::optional<Cell> Reserve(Cell size);
    // Reserves that very rectangle.
    void ReserveAt(Cell corner, Cell size);
    // Hands back a rectangle that was reserved. It is not joined to the free room around it, so only what fits within
    // it can take its place; packing what stays anew joins them.
    void Free(Cell corner, Cell size);

private:
    struct Space {
        Cell corner, size;

        int Area() const { return size.x * size.y; }
        std::pair<Space, Space> SplitAt(int axis, int line) const;
    };

    void CutOut(Space space, Cell holeCorner, Cell holeEnd);

    std::vector<Space> free_;
    std::vector<Space> touched_;
};

}  // namespace twofold
