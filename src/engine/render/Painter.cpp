#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace twofold {
namespace {

constexpr std::array<Vec2, 4> kWholeArea{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
constexpr float kTolerance = 1e-3f;
// Keeps a half pixel from being rounded now up and now down.
constexpr float kRoundingBias = 0.501f;

// A picture serves until it is enlarged by this much; then one of twice its size takes over.
constexpr float kMostEnlargement = 1.35f;
constexpr float kSmallestZoomStep = 0.25f;
constexpr float kLargestZoomStep = 8;

float ZoomStep(float zoom) {
    float step = kSmallestZoomStep;
    while (zoom > step * kMostEnlargement && step < kLargestZoomStep) step *= 2;
    return step;
}

Vec2 Whole(Vec2 pixels) {
    return glm::floor(pixels + kRoundingBias);
}

Pixel Tint(const Paint& paint, float opacity) {
    const Pixel tint = ToPixel(paint.color.WithAlpha(paint.color.a * opacity));
    return paint.grey ? tint.Grey() : tint;
}

// Where an axis of a nine-slice is cut, as shares of the area and of the picture.
struct Cuts {
    std::array<float, 4> area, picture;
};

Cuts CutAxis(float nearShare, float farShare, float texels, float pictureLength, float areaLength) {
    const float near = std::round(nearShare * texels) / texels;
    const float far = std::min(std::round(farShare * texels) / texels, 1 - near);
    // Borders that do not fit are squeezed.
    const float toArea = pictureLength / std::max(areaLength, (near + far) * pictureLength);
    return {{0, near * toArea, 1 - far * toArea, 1}, {0, near, 1 - far, 1}};
}

}  // namespace

// An area as it lies on the screen.
struct Painter::Footprint {
    Vec2 origin, right, up;
    float zoom;    // the nodes' own scaling
    bool snapped;  // upright and unscaled, so its pixels can be the screen's
    bool visible;
    bool beyondClip;  // it would be visible but for the clip, and may well be soon

    Vec2 At(Vec2 share) const { return origin + right * share.x + up * share.y; }

    // Neighbours that touch keep touching.
    void SnapEdges() {
        const Vec2 size = Whole(origin + right + up) - Whole(origin);
        SnapTo(glm::max(size, Vec2(1)));
    }

    void SnapTo(Vec2 size) {
        origin = Whole(origin);
        right = {size.x, 0};
        up = {0, size.y};
    }
};

void Painter::Begin(Vec2 screenSize, bool again) {
    batch_.Begin(screenSize);
    // MakeRequested may have replaced it.
    batch_.SetTexture(page_.Texture());
    if (!again) page_.BeginFrame();
    again_ = again;
    opacity_ = 1;
}

// Drawn again, the frame misses a picture only when making room for its new ones pushed it off the page, which then
// cannot hold all of them at once. What was drawn so far is handed over, so that the page may put the picture over
// those that it shows, and the frame goes on in another draw call.
void Painter::MakeAtOnce() {
    End();
    page_.MakeRequested();
    batch_.SetTexture(page_.Texture());
}

void Painter::SetSpace(float pixelsPerUnit, bool snap) {
    pixelsPerUnit_ = pixelsPerUnit;
    snap_ = snap;
}

Painter::Footprint Painter::Place(const Rect& area, const Affine& toScreen) const {
    const Vec2 size = area.Size();
    Footprint placed{toScreen.Apply(area.min), toScreen.x * size.x, toScreen.y * size.y, 1, false, false, false};
    const Vec2 middle = placed.At({0.5f, 0.5f});
    const Vec2 reach = (glm::abs(placed.right) + glm::abs(placed.up)) * 0.5f;
    if (size.x <= 0 || size.y <= 0 || reach.x <= 0 || reach.y <= 0) return placed;
    placed.visible = batch_.Reaches({middle - reach, middle + reach});
    placed.beyondClip = !placed.visible;

    placed.zoom = std::max(glm::length(toScreen.x), glm::length(toScreen.y)) / pixelsPerUnit_;
    placed.snapped = snap_ && glm::distance(toScreen.x, Vec2(pixelsPerUnit_, 0)) < kTolerance &&
                     glm::distance(toScreen.y, Vec2(0, pixelsPerUnit_)) < kTolerance;
    return placed;
}

Cell Painter::PictureSize(const Sprite& sprite, Vec2 restSize, const Footprint& placed, const Paint& paint) const {
    Vec2 pixels = restSize * (pixelsPerUnit_ * ZoomStep(placed.zoom));
    const Vec2 stretch = pixels / sprite.Size();
    constexpr float kMostDistortion = 1.05f;
    if (paint.resizing || std::max(stretch.x, stretch.y) > std::min(stretch.x, stretch.y) * kMostDistortion) {
        // Drawn out of proportion, an SVG's strokes would not stretch along with its shapes.
        const float mean = std::sqrt(stretch.x * stretch.y);
        // A strip that is spread out sideways gains nothing from more pixels along its length than the screen gives it.
        const float alongLength = sprite.Size().x > sprite.Size().y ? stretch.x : stretch.y;
        const float scale = std::min(mean, std::max(alongLength, 1.0f));
        pixels = sprite.Size() * (paint.resizing ? std::exp2(std::ceil(std::log2(scale))) : scale);
    }
    pixels *= std::min(1.0f, TexturePage::kLargestPicture / std::max(pixels.x, pixels.y));
    return Cell(glm::max(Whole(pixels), Vec2(1)));
}

PageRegion Painter::RegionFor(const Sprite& sprite, Vec2 restSize, const Footprint& placed, const Paint& paint) {
    const Cell size = PictureSize(sprite, restSize, placed, paint);
    PageRegion region = page_.SpriteRegion(sprite, size.x, size.y, paint.grey);
    if (region.pending && again_) {
        MakeAtOnce();
        region = page_.SpriteRegion(sprite, size.x, size.y, paint.grey);
    }
    // Something small that grows, as a dialog does that pops up or a burst, will soon want its picture at each larger
    // step up to its own size. When it is first shown, they are made with it, so that the frames of its growth put
    // nothing new on the page.
    const float step = ZoomStep(placed.zoom);
    Footprint grown = placed;
    if (step < 1 && region.fresh) {
        for (grown.zoom = step * 2; grown.zoom <= 1; grown.zoom *= 2) {
            const Cell larger = PictureSize(sprite, restSize, grown, paint);
            page_.MakeSoon(sprite, larger.x, larger.y, paint.grey);
        }
    } else if (step < 1) {
        grown.zoom = 1;
        LookAhead(sprite, restSize, grown, paint);
    }
    // An effect in the world that is shown scaled, as it pops or spreads, often goes on past its own size: the step
    // beyond what it has reached is made ahead while the frames go on.
    if (!snap_ && region.fresh && std::abs(placed.zoom - 1) > kTolerance && step < kLargestZoomStep) {
        grown.zoom = std::max(step, 1.0f) * 2;
        const Cell larger = PictureSize(sprite, restSize, grown, paint);
        page_.LookAhead(sprite, larger.x, larger.y, paint.grey, /*anySize=*/true);
    }
    return region;
}

void Painter::LookAhead(const Sprite& sprite, Vec2 restSize, const Footprint& placed, const Paint& paint) {
    const Cell size = PictureSize(sprite, restSize, placed, paint);
    page_.LookAhead(sprite, size.x, size.y, paint.grey);
}

void Painter::DrawSprite(const Sprite* sprite, const Rect& area, const Affine& toScreen, const Paint& paint) {
    DrawPart(sprite, area, kWholeArea, toScreen, paint);
}

void Painter::DrawPart(const Sprite* sprite, const Rect& area, std::span<const Vec2> part, const Affine& toScreen,
                       const Paint& paint) {
    const Pixel tint = Tint(paint, opacity_);
    Footprint placed = Place(area, toScreen);
    if (tint.a == 0) return;
    if (!placed.visible) {
        if (placed.beyondClip && sprite) LookAhead(*sprite, area.Size(), placed, paint);
        return;
    }

    Rect uv{page_.WhiteTexel(), page_.WhiteTexel()};
    bool pixelForPixel = false;
    if (sprite) {
        const PageRegion region = RegionFor(*sprite, area.Size(), placed, paint);
        if (region.pending) return;
        uv = region.uv;
        pixelForPixel = placed.snapped && region.size == Whole(area.Size() * pixelsPerUnit_);
        if (pixelForPixel) placed.SnapTo(region.size);
    }
    if (placed.snapped && !pixelForPixel) placed.SnapEdges();

    std::array<Corner, QuadBatch::kMostCorners> corners;
    const std::size_t count = std::min(part.size(), corners.size());
    for (std::size_t i = 0; i < count; ++i) corners[i] = {placed.At(part[i]), uv.min + (uv.max - uv.min) * part[i]};
    batch_.Add({corners.data(), count}, tint);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, float borderScale, const Affine& toScreen,
                         const Paint& paint) {
    const Pixel tint = Tint(paint, opacity_);
    Footprint placed = Place(area, toScreen);
    if (tint.a == 0 || borderScale <= 0) return;
    const Vec2 natural = sprite.Size();
    if (!placed.visible) {
        if (placed.beyondClip) LookAhead(sprite, natural * borderScale, placed, paint);
        return;
    }

    const PageRegion region = RegionFor(sprite, natural * borderScale, placed, paint);
    if (region.pending) return;
    Vec2 pictureSize = natural * borderScale;
    Vec2 areaSize = area.Size();
    if (placed.snapped) {
        placed.SnapEdges();
        pictureSize = glm::max(Whole(pictureSize * pixelsPerUnit_), Vec2(1));
        areaSize = placed.right + placed.up;
    }
    const Insets& borders = sprite.Borders();
    const Cuts across =
        CutAxis(borders.left / natural.x, borders.right / natural.x, region.size.x, pictureSize.x, areaSize.x);
    const Cuts upward =
        CutAxis(borders.bottom / natural.y, borders.top / natural.y, region.size.y, pictureSize.y, areaSize.y);
    const auto corner = [&](std::size_t column, std::size_t row) {
        const Vec2 share(across.picture[column], upward.picture[row]);
        return Corner{placed.At({across.area[column], upward.area[row]}),
                      region.uv.min + (region.uv.max - region.uv.min) * share};
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            batch_.Add(std::array{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                  corner(column, row + 1)},
                       tint);
        }
    }
}

void Painter::FillPolygon(std::span<const Vec2> polygon, const Paint& paint) {
    std::array<Corner, QuadBatch::kMostCorners> corners;
    const std::size_t count = std::min(polygon.size(), corners.size());
    for (std::size_t i = 0; i < count; ++i) corners[i] = {polygon[i], page_.WhiteTexel()};
    batch_.Add({corners.data(), count}, Tint(paint, opacity_));
}

namespace {

bool operator==(const Affine& first, const Affine& second) {
    return first.x == second.x && first.y == second.y && first.origin == second.origin;
}

}  // namespace

void Painter::DrawText(const TextLayout& layout, Vec2 corner, float growth, const Affine& toScreen, const Paint& paint,
                       DrawnLetters* kept) {
    const Pixel tint = Tint(paint, opacity_);
    const Footprint placed = Place({layout.Bounds().min + corner, layout.Bounds().max + corner}, toScreen);
    if (!placed.visible || tint.a == 0) return;
    if (kept) {
        // Its quads are tinted and cut to this frame's clip.
        if (kept->layout_ == &layout && kept->arrangement_ == layout.Arrangement() && kept->corner_ == corner &&
            kept->growth_ == growth && kept->toScreen_ == toScreen && kept->pixelsPerUnit_ == pixelsPerUnit_ &&
            kept->snap_ == snap_ && page_.Use(kept->pictures_)) {
            for (const auto& quad : kept->quads_) batch_.Add(quad, tint);
            return;
        }
        kept->quads_.clear();
        kept->pictures_.clear();
    }

    const float step = ZoomStep(placed.zoom);
    const float texelsPerUnit = pixelsPerUnit_ * step;
    const float size = layout.FontSize() * texelsPerUnit;
    const Vec2 right = placed.snapped ? Vec2(1, 0) : toScreen.x / texelsPerUnit;
    const Vec2 up = placed.snapped ? Vec2(0, 1) : toScreen.y / texelsPerUnit;
    // Large letters need no placing between pixels, and would take much of the page.
    constexpr float kLargestShiftedSize = 32;
    // Kept only with all its letters.
    bool whole = true;
    for (const Letter& letter : layout.Letters()) {
        if (!letter.visible) continue;
        Vec2 pen = toScreen.Apply(corner + letter.pen);
        int shift = 0;
        if (placed.snapped) {
            if (size <= kLargestShiftedSize && letter.glyph.face == 0) {
                pen.x += 0.5f / TexturePage::kGlyphShifts;
                shift = static_cast<int>((pen.x - std::floor(pen.x)) * TexturePage::kGlyphShifts);
                pen.x = std::floor(pen.x);
            }
            pen = Whole(pen);
        }
        AtlasHandle picture;
        AtlasHandle* keptPicture = kept ? &picture : nullptr;
        PageRegion region = page_.GlyphRegion(letter.glyph, size, growth * size, shift, keptPicture);
        if (region.pending && again_) {
            MakeAtOnce();
            region = page_.GlyphRegion(letter.glyph, size, growth * size, shift, keptPicture);
        }
        // A text that has just begun to grow, as a popping number does, will want its letters at each larger step.
        if (step < 1 && region.fresh) {
            for (float larger = 2; step * larger <= 1; larger *= 2)
                page_.GlyphSoon(letter.glyph, size * larger, growth * size * larger);
        }
        if (region.pending) {
            whole = false;
            continue;
        }
        const Vec2 origin = pen + right * region.offset.x + up * region.offset.y;
        const Vec2 width = right * region.size.x;
        const Vec2 height = up * region.size.y;
        const Rect& uv = region.uv;
        const std::array quad{Corner{origin, uv.min}, Corner{origin + width, {uv.max.x, uv.min.y}},
                              Corner{origin + width + height, uv.max}, Corner{origin + height, {uv.min.x, uv.max.y}}};
        batch_.Add(quad, tint);
        if (kept) {
            kept->quads_.push_back(quad);
            kept->pictures_.push_back(picture);
        }
    }
    if (!kept) return;
    kept->layout_ = whole ? &layout : nullptr;
    kept->arrangement_ = layout.Arrangement();
    kept->corner_ = corner;
    kept->growth_ = growth;
    kept->toScreen_ = toScreen;
    kept->pixelsPerUnit_ = pixelsPerUnit_;
    kept->snap_ = snap_;
}

}  // namespace twofold
