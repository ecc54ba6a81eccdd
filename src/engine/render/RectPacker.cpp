#include "engine/render/RectPacker.h"

namespace twofold {
namespace {

// Nothing fits into a thinner strip, and keeping it would only slow the search.
constexpr int kThinnestSpace = 4;

}  // namespace

std::optional<Cell> RectPacker::Reserve(Cell size) {
    Space* smallest = nullptr;
    for (Space& space : free_) {
        const bool fits = space.size.x >= size.x && space.size.y >= size.y;
        if (fits && (!smallest || space.Area() < smallest->Area())) smallest = &space;
    }
    if (!smallest) return std::nullopt;
    const Space used = *smallest;
    *smallest = free_.back();
    free_.pop_back();

    // What is left is an L, cut in two so that the larger of its arms gets the corner.
    const Cell rest = used.size - size;
    Space beside{used.corner + Cell(size.x, 0), {rest.x, size.y}};
    Space below{used.corner + Cell(0, size.y), {size.x, rest.y}};
    if (beside.Area() > below.Area()) {
        beside.size.y = used.size.y;
    } else {
        below.size.x = used.size.x;
    }
    for (const Space& space : {beside, below}) {
        if (std::min(space.size.x, space.size.y) >= kThinnestSpace) free_.push_back(space);
    }
    return used.corner;
}

}  // namespace twofold
