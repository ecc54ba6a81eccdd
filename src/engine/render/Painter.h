#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/DrawnLetters.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/TexturePage.h"

namespace twofold {

class Sprite;
class TextLayout;

// How something is coloured.
struct Paint {
    Color color;
    bool grey = false;
    // Its area changes from frame to frame, so a picture of about its size will do.
    bool resizing = false;
};

// Draws sprites, plain shapes and text, in the order of the calls. Each takes its area in local units and the
// transform from those to the screen (pixels, y up). Owned by the renderer and lent to what it draws.
class Painter {
public:
    // Without a renderer, frames are drawn to nowhere, but their pictures are kept for `Attach`.
    explicit Painter(SDL_Renderer* renderer) : batch_(renderer), page_(renderer) {}
    // `page` is from TexturePage::MakeFirstTexture, or null.
    void Attach(SDL_Renderer* renderer, SDL_Texture* page) {
        batch_.SetRenderer(renderer);
        page_.Attach(renderer, page);
        batch_.SetTexture(page_.Texture());
    }

    // `again` draws the same frame once more, from the start, after TexturePage::MakeRequested. A sprite that is not
    // on the page is drawn only then.
    void Begin(Vec2 screenSize, bool again = false);
    // Hands the frame to SDL.
    void End() {
        page_.Send();
        batch_.Flush();
    }

    // Says how many pixels a unit is on a node that is not scaled: pictures are made for exactly that, and for
    // a few coarse steps of scaling. With `snap`, what stands upright and unscaled is moved onto whole pixels.
    void SetSpace(float pixelsPerUnit, bool snap);
    // Multiplies the alpha of all that follows.
    void SetOpacity(float opacity) { opacity_ = opacity; }
    // In screen pixels.
    void SetClip(const Rect& clip) { batch_.SetClip(clip); }
    const Rect& Clip() const { return batch_.Clip(); }

    // Without a sprite, these fill the shape with the paint's colour.
    void DrawSprite(const Sprite* sprite, const Rect& area, const Affine& toScreen, const Paint& paint = {});
    // Only a convex part of the area, its corners given as shares of the area from the bottom left.
    void DrawPart(const Sprite* sprite, const Rect& area, std::span<const Vec2> part, const Affine& toScreen,
                  const Paint& paint);
    // Stretches only the sprite's middle; one pixel of its borders is `borderScale` units.
    void DrawSliced(const Sprite& sprite, const Rect& area, float borderScale, const Affine& toScreen,
                    const Paint& paint);
    // Fills a convex polygon given in screen pixels.
    void FillPolygon(std::span<const Vec2> polygon, const Paint& paint);
    // Draws the letters of a box whose bottom left is `corner`, each grown by `growth` ems; `kept` holds them for the
    // next frames.
    void DrawText(const TextLayout& layout, Vec2 corner, float growth, const Affine& toScreen, const Paint& paint,
                  DrawnLetters* kept = nullptr);

    const QuadBatch& Batch() const { return batch_; }
    TexturePage& Page() { return page_; }
    // Counts the frames begun, but not their second drawings.
    std::int64_t Frame() const { return page_.Frame(); }

private:
    struct Footprint;

    Footprint Place(const Rect& area, const Affine& toScreen) const;
    Cell PictureSize(const Sprite& sprite, Vec2 restSize, const Footprint& placed, const Paint& paint) const;
    PageRegion RegionFor(const Sprite& sprite, Vec2 restSize, const Footprint& placed, const Paint& paint);
    void LookAhead(const Sprite& sprite, Vec2 restSize, const Footprint& placed, const Paint& paint);
    void MakeAtOnce();

    QuadBatch batch_;
    TexturePage page_;
    float pixelsPerUnit_ = 1;
    float opacity_ = 1;
    bool snap_ = false;
    bool again_ = false;
};

}  // namespace twofold
