/*
 * Draws a rectangle with a round hole by laying rings around the hole and clipping them to the
 * rectangle. Four faint rings form the soft edge, and one wide solid ring covers the rest.
 */
#include "engine/ui/HoleMask.h"

#include <array>

#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

constexpr int kSegments = 72;
// The edge is softened by rings a pixel wide, each a little more solid than the last.
constexpr int kSoftRings = 4;
constexpr float kSmallestHole = 0.5f;  // pixels

void FillRing(Painter& painter, Vec2 center, float inner, float outer, const Paint& paint) {
    Vec2 from(1, 0);
    for (int i = 1; i <= kSegments; ++i) {
        // The modulo brings the last corner back to angle 0 exactly, so the ring closes without a
        // seam.
        const float angle = 2 * kPi * static_cast<float>(i % kSegments) / kSegments;
        const Vec2 to(std::cos(angle), std::sin(angle));
        painter.FillPolygon(
            std::array{center + from * inner, center + from * outer, center + to * outer, center + to * inner}, paint);
        from = to;
    }
}

}  // namespace

TWOFOLD_COMPONENT(HoleMask);

void HoleMask::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("center", center_);
    bind.Field("radius", radius_);
}

void HoleMask::Draw(Painter& painter, const Affine& worldToScreen) {
    const Paint solid{GetColor(), IsGrey()};
    // The length of the transformed x axis is the scale, which turns the radius into pixels.
    float radius = radius_ * Length(worldToScreen.x);
    // Too small a hole to see: the whole rectangle is filled.
    if (radius < kSmallestHole)
        return painter.DrawSprite(nullptr, GetNode()->LocalRect(), ToScreen(worldToScreen), solid);

    const Rect covered = painter.Clip().Intersection(worldToScreen.Apply(GetNode()->WorldRect()));
    if (covered.IsEmpty()) return;
    const Rect clip = painter.Clip();
    painter.SetClip(covered);
    const Vec2 center = worldToScreen.Apply(center_);
    for (int ring = 1; ring <= kSoftRings; ++ring, ++radius) {
        // The rings get 1/5, 2/5, 3/5 and 4/5 of the full alpha, going outwards, so the softening
        // lies outside the radius.
        const float alpha = Alpha() * static_cast<float>(ring) / (kSoftRings + 1);
        FillRing(painter, center, radius, radius + 1, {GetColor().WithAlpha(alpha), IsGrey()});
    }
    // The radius has grown by the four soft rings here. The width is the distance to the covered
    // area's centre plus its whole diagonal, where half would reach its corners.
    FillRing(painter, center, radius, radius + Length(covered.Center() - center) + Length(covered.Size()), solid);
    painter.SetClip(clip);
}

}  // namespace twofold
