#include "engine/render/RectPacker.h"

#include <algorithm>
#include <tuple>

namespace twofold {
namespace {

// Nothing fits into a thinner strip, and keeping it would only slow the search.
constexpr int kThinnestSpace = 4;

}  // namespace

std::optional<Cell> RectPacker::Reserve(Cell size) {
    // The space that it fills best, so that large ones stay for large pictures.
    const Space* best = nullptr;
    for (const Space& space : free_) {
        const bool fits = space.size.x >= size.x && space.size.y >= size.y;
        if (fits && (!best || std::tuple(space.Area(), space.corner.y) < std::tuple(best->Area(), best->corner.y)))
            best = &space;
    }
    if (!best) return std::nullopt;
    const Cell corner = best->corner;
    ReserveAt(corner, size);
    return corner;
}

void RectPacker::ReserveAt(Cell corner, Cell size) {
    const Cell end = corner + size;
    const auto touched = std::ranges::partition(free_, [&](const Space& space) {
        const Cell spaceEnd = space.corner + space.size;
        return spaceEnd.x <= corner.x || spaceEnd.y <= corner.y || space.corner.x >= end.x || space.corner.y >= end.y;
    });
    // Kept between calls: a page that is packed again reserves hundreds.
    touched_.assign(touched.begin(), touched.end());
    free_.erase(touched.begin(), touched.end());
    for (const Space& space : touched_) CutOut(space, corner, end);
}

void RectPacker::Free(Cell corner, Cell size) {
    if (std::min(size.x, size.y) >= kThinnestSpace) free_.push_back({corner, size});
}

// Slices strips off the space until only the hole is left. The largest goes first, so that large pictures still fit.
void RectPacker::CutOut(Space space, Cell holeCorner, Cell holeEnd) {
    while (true) {
        Space largest{};
        Space rest{};
        for (int axis = 0; axis < 2; ++axis) {
            const auto before = space.SplitAt(axis, holeCorner[axis]);
            const auto after = space.SplitAt(axis, holeEnd[axis]);
            if (before.first.Area() > largest.Area()) std::tie(largest, rest) = before;
            if (after.second.Area() > largest.Area()) std::tie(rest, largest) = after;
        }
        if (largest.Area() == 0) return;
        if (std::min(largest.size.x, largest.size.y) >= kThinnestSpace) free_.push_back(largest);
        space = rest;
    }
}

std::pair<RectPacker::Space, RectPacker::Space> RectPacker::Space::SplitAt(int axis, int line) const {
    Space first = *this;
    Space second = *this;
    first.size[axis] = std::clamp(line - corner[axis], 0, size[axis]);
    second.corner[axis] += first.size[axis];
    second.size[axis] -= first.size[axis];
    return {first, second};
}

}  // namespace twofold
