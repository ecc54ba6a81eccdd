/*
 * Tries a finite grid of centres, nearest to the wish first, and takes the first that covers
 * nothing. Until one turns up, it remembers the place that covers least of `reading`; places over
 * the control are passed over. The clamped wish is the last resort.
 */
#include "tutorials/overlay/BalloonPlace.h"

#include <algorithm>
#include <vector>

namespace twofold {
namespace {

// Less than this in either direction is touching, not covering.
constexpr float kTouching = 0.01f;

float Covered(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    const Vec2 size = both.Size();
    // A strip 0.005 wide counts as nothing however tall it is, since places set against an edge
    // may overlap it by rounding.
    return size.x > kTouching && size.y > kTouching ? size.x * size.y : 0;
}

float Clamp(float value, float least, float most) {
    // When `most` is below `least`, `least` wins. A balloon 120 wide in bounds from 0 to 100 gives
    // 60 and 40, hence centre 60 and a balloon from 0 to 120.
    return std::max(least, std::min(value, most));
}

}  // namespace

Vec2 BalloonPlace(const Rect& wanted, const Rect& bounds, const Rect& control, std::span<const Rect> reading) {
    const Vec2 size = wanted.Size();
    const Vec2 half = size * 0.5f;
    // The region for the centre.
    const Rect allowed{bounds.min + half, bounds.max - half};
    const Vec2 wish = wanted.Center();
    const Vec2 inside{Clamp(wish.x, allowed.min.x, allowed.max.x), Clamp(wish.y, allowed.min.y, allowed.max.y)};

    // The best places lie against an edge of what is kept clear, or where the wish is.
    std::vector<float> xs{inside.x};
    std::vector<float> ys{inside.y};
    const auto addEdges = [&](const Rect& keepOut) {
        // For edges at 100 and 200 and a balloon 60 wide, the centres are 70 and 230.
        for (const float x : {keepOut.min.x - half.x, keepOut.max.x + half.x}) {
            if (x >= allowed.min.x && x <= allowed.max.x) xs.push_back(x);
        }
        for (const float y : {keepOut.min.y - half.y, keepOut.max.y + half.y}) {
            if (y >= allowed.min.y && y <= allowed.max.y) ys.push_back(y);
        }
    };
    addEdges(control);
    for (const Rect& rect : reading) addEdges(rect);

    struct Place {
        Vec2 center;
        float distance;
        std::size_t order;
    };
    std::vector<Place> places;
    places.reserve(xs.size() * ys.size());
    // Pairing every x with every y also finds corners between two different rectangles.
    for (const float x : xs) {
        for (const float y : ys) places.push_back({{x, y}, Length(Vec2{x, y} - wish), places.size()});
    }
    // Ties go to the place found first.
    std::ranges::sort(places, [](const Place& a, const Place& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.order < b.order);
    });

    const Place* leastCovering = nullptr;
    float leastCovered = 0;
    for (const Place& place : places) {
        const Rect balloon = Rect::Around(place.center, size);
        if (Covered(balloon, control) > 0) continue;
        float covered = 0;
        for (const Rect& rect : reading) covered += Covered(balloon, rect);
        if (covered == 0) return place.center;
        if (!leastCovering || covered < leastCovered) {
            leastCovering = &place;
            leastCovered = covered;
        }
    }
    // A tip without a target passes the whole screen as `control`, and so usually ends at
    // `inside`.
    return leastCovering ? leastCovering->center : inside;
}

}  // namespace twofold
