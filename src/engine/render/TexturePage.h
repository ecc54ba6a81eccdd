#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/render/Font.h"
#include "engine/render/RectPacker.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace twofold {

class QuadBatch;
class Sprite;

// Where a picture lies on the page.
struct PageRegion {
    Rect uv;            // `min` is the picture's bottom left corner
    Vec2 size{0, 0};    // in pixels; zero when there is nothing to draw
    Vec2 offset{0, 0};  // of a glyph's bottom left corner from the pen
};

// The texture that all sprites and glyphs share, so that a frame is one draw call. Pictures are put on it
// when first drawn. When it is full it starts over, which drops whatever is no longer shown, and it grows
// only if it fills again at once. Owned by the painter.
class TexturePage {
public:
    static constexpr int kLargestPicture = 2040;
    // A glyph is kept at this many positions between two pixels, which keeps small text evenly spaced.
    static constexpr int kGlyphShifts = 3;

    // `batch` is flushed before anything that it may refer to is overwritten.
    TexturePage(SDL_Renderer* renderer, QuadBatch& batch);
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    void BeginFrame() { ++framesSinceFull_; }
    // Forgets every picture, and replaces the texture, which a graphics driver may have lost.
    void Reset();

    // A region is good until the next of these calls.
    PageRegion SpriteRegion(const Sprite& sprite, int width, int height, bool grey);
    PageRegion GlyphRegion(Glyph glyph, float size, float outline, int shift);
    Vec2 WhiteTexel() const { return white_; }

    int PicturesDrawn() const { return picturesDrawn_; }

private:
    PageRegion Store(const Bitmap& picture);
    void MakeRoom();
    void Clear();

    SDL_Renderer* renderer_;
    QuadBatch& batch_;
    SDL_Texture* texture_ = nullptr;
    Cell size_;
    RectPacker packer_{size_};
    std::unordered_map<std::uint64_t, PageRegion> sprites_;
    std::unordered_map<std::uint64_t, PageRegion> glyphs_;
    Vec2 white_{0, 0};
    std::int64_t framesSinceFull_;
    int picturesDrawn_ = 0;
};

}  // namespace twofold
