/*
 * Collects convex polygons as triangles and passes them to SDL together. Begin resets the frame,
 * Add drops, keeps or cuts a polygon against the current clip, and Flush draws what has gathered
 * and empties the lists. The clip acts when a polygon is added, but the texture only at Flush, so
 * polygons gathered for one texture must be flushed before another is set.
 */
#include "engine/render/QuadBatch.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>

namespace twofold {
namespace {

// A convex polygon gains at most one corner from each of the clip's four sides; the rest is for rounding.
struct CutPolygon {
    std::array<Corner, QuadBatch::kMostCorners * 2> corners;
    std::size_t count = 0;

    void Append(const Corner& corner) {
        // Corners beyond the 16 that fit are dropped rather than written past the array.
        if (count < corners.size()) corners[count++] = corner;
    }
};

// Keeps what lies on the `side` (1 or -1) of `limit` along the axis.
CutPolygon CutAt(const CutPolygon& polygon, int axis, float limit, float side) {
    CutPolygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Corner& from = polygon.corners[i];
        const Corner& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = (from.at[axis] - limit) * side;
        const float toDepth = (to.at[axis] - limit) * side;
        if (fromDepth >= 0) kept.Append(from);
        // A corner exactly on the limit has depth 0 and is kept as it stands, so it adds no second
        // point here.
        if (fromDepth * toDepth < 0) {
            // Depths of 6 and -2 give 6 / 8, so the crossing lies three quarters of the way along.
            const float share = fromDepth / (fromDepth - toDepth);
            Corner crossing{from.at + (to.at - from.at) * share, from.uv + (to.uv - from.uv) * share};
            // Interpolation may round to just beside the limit; this puts the corner exactly
            // there.
            crossing.at[axis] = limit;
            kept.Append(crossing);
        }
    }
    return kept;
}

CutPolygon Cut(std::span<const Corner> polygon, const Rect& clip) {
    CutPolygon cut;
    for (const Corner& corner : polygon) cut.Append(corner);
    for (int axis = 0; axis < 2; ++axis) {
        cut = CutAt(CutAt(cut, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
    }
    return cut;
}

}  // namespace

void QuadBatch::Begin(Vec2 screenSize) {
    screenHeight_ = screenSize.y;
    clip_ = {Vec2(0), screenSize};
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
    polygons_ = 0;
}

void QuadBatch::Add(std::span<const Corner> polygon, Pixel tint) {
    Rect bounds{polygon[0].at, polygon[0].at};
    for (const Corner& corner : polygon.subspan(1)) {
        bounds.min = glm::min(bounds.min, corner.at);
        bounds.max = glm::max(bounds.max, corner.at);
    }
    if (!Reaches(bounds) || bounds.IsEmpty()) return;
    // The clip has upright sides, so if both extreme corners lie within it, the whole polygon
    // does.
    if (clip_.Contains(bounds.min) && clip_.Contains(bounds.max)) {
        AddWhole(polygon, tint);
    } else {
        AddCut(polygon, tint);
    }
}

void QuadBatch::AddCut(std::span<const Corner> polygon, Pixel tint) {
    const CutPolygon cut = Cut(polygon, clip_);
    if (cut.count >= 3) AddWhole({cut.corners.data(), cut.count}, tint);
}

void QuadBatch::AddWhole(std::span<const Corner> polygon, Pixel tint) {
    const int first = static_cast<int>(vertices_.size());
    for (const Corner& corner : polygon) {
        // SDL counts y from the top, the corners from the bottom: on a screen 1080 high, 100
        // becomes 980.
        vertices_.push_back({corner.at.x, screenHeight_ - corner.at.y, tint, corner.uv.x, corner.uv.y});
    }
    // A fan around the first corner, right only for convex shapes: four corners from index 4 give
    // 4 5 6 and 4 6 7.
    for (int i = 2; i < static_cast<int>(polygon.size()); ++i) {
        indices_.push_back(first);
        indices_.push_back(first + i - 1);
        indices_.push_back(first + i);
    }
    ++polygons_;
}

void QuadBatch::Flush() {
    if (indices_.empty()) return;
    if (renderer_) {
        const Vertex& first = vertices_.front();
        constexpr int kStride = sizeof(Vertex);
        SDL_RenderGeometryRaw(renderer_, texture_, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.tint),
                              kStride, &first.u, kStride, static_cast<int>(vertices_.size()), indices_.data(),
                              static_cast<int>(indices_.size()), sizeof(int));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace twofold
