#include "tutorials/overlay/BalloonPlace.h"

#include <algorithm>
#include <optional>

namespace twofold {

Vec2 BalloonPlace(const Rect& wanted, const Rect& bounds, const Rect& keepOut) {
    // Both as regions for the centre.
    const Vec2 half = wanted.Size() * 0.5f;
    const Rect allowed{bounds.min + half, bounds.max - half};
    const Rect barred{keepOut.min - half, keepOut.max + half};

    const Vec2 wish = wanted.Center();
    const Vec2 inside{std::max(allowed.min.x, std::min(wish.x, allowed.max.x)),
                      std::max(allowed.min.y, std::min(wish.y, allowed.max.y))};
    if (!barred.Contains(inside)) return inside;

    const auto distance = [wish](Vec2 place) { return Length(place - wish); };
    std::optional<Vec2> best;
    for (const Vec2 beside : {Vec2{inside.x, barred.max.y}, Vec2{inside.x, barred.min.y}, Vec2{barred.min.x, inside.y},
                              Vec2{barred.max.x, inside.y}}) {
        if (allowed.Contains(beside) && (!best || distance(beside) < distance(*best))) best = beside;
    }
    return best.value_or(inside);
}

}  // namespace twofold
