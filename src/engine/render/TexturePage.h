#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Font.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Prefetch.h"
#include "engine/render/TextureAtlas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace twofold {

class Sprite;

// The texture that all sprites and glyphs share, so that a frame is one draw call. Its atlas says where each picture
// lies and what a full page drops, its caches which pictures are on it, and its prefetch makes large ones before they
// are wanted. Pictures are put on it when first drawn. Owned by the painter.
//
// A lookup never replaces the texture, and puts a picture only where it drops nothing drawn of late. What it cannot put
// so is requested as pending, and made at one point of the frame, MakeRequested, which alone makes room at the cost of
// pictures that the frame has drawn: it overwrites the emptiest place, or if most of the page is in use it starts
// over, and grows if it then fills again at once, on a new texture. The first page, half as tall as it is wide, grows
// at once.
class TexturePage {
public:
    static constexpr int kLargestPicture = 2040;
    // A glyph is kept at this many positions between two pixels, which keeps small text evenly spaced.
    static constexpr int kGlyphShifts = 3;

    // Without a renderer, the pictures wait for `Attach`.
    explicit TexturePage(SDL_Renderer* renderer);
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    void BeginFrame() { ++frame_; }
    std::int64_t Frame() const { return frame_; }
    // Changes only in Reset, Attach and MakeRequested.
    SDL_Texture* Texture() const { return texture_; }
    // Forgets every picture, and replaces the texture, which a graphics driver may have lost.
    void Reset();
    // The texture that a page starts on, which can be made beforehand on the thread that has the renderer.
    static SDL_Texture* MakeFirstTexture(SDL_Renderer* renderer);
    // Puts the pictures made so far on the renderer that has come, on `texture` from MakeFirstTexture if it still
    // fits, which the page then owns.
    void Attach(SDL_Renderer* renderer, SDL_Texture* texture);
    // Puts the pictures made since the last call on the texture. The first change to a texture that frames before
    // have drawn with makes the driver wait for their drawing, so a frame's new pictures are sent together once it
    // has been drawn.
    void Send();

    // While requesting, as in the first drawing of a frame, a sprite that is not on the page is given its place at
    // once and requested, to be made there with the others side by side on all cores. Otherwise it is made at once, as
    // a glyph always is. Either is pending when there is no room for it beside the pictures drawn of late.
    void RequestSprites(bool requesting) { requesting_ = requesting; }
    // A region holds until MakeRequested.
    PageRegion SpriteRegion(const Sprite& sprite, int width, int height, bool grey);
    // With `picture`, what marks the glyph as drawn in a later frame.
    PageRegion GlyphRegion(Glyph glyph, float size, float outline, int shift, AtlasHandle* picture = nullptr);
    // Marks those pictures as drawn in this frame, as looking them up again would; false when one has left the page.
    bool Use(std::span<const AtlasHandle> pictures);
    Vec2 WhiteTexel() const { return whiteTexel_; }

    // Makes the pictures requested since the last call, and those that the next frames will want, and puts them on the
    // page, making room for the pending ones as it must. Whether what was drawn must be drawn again: it is when this
    // frame wanted pending ones, whose room may have been made at the cost of others.
    bool MakeRequested();

    // For a large sprite that is about to be drawn, such as one of a dialog that is still sliding onto the screen: it
    // is prefetched, made on a background thread while the frames go on, and is ready when it is first drawn.
    // `anySize` prefetches small ones too, as the larger step of a sprite in the world that may yet grow.
    void LookAhead(const Sprite& sprite, int width, int height, bool grey, bool anySize = false);
    // For a picture that the next frames will want, such as those of a sprite that has just begun to grow: while
    // requesting, it is made with the requested ones, or ahead like the above when it is large.
    void MakeSoon(const Sprite& sprite, int width, int height, bool grey);
    // The same for a glyph, which a text that has just begun to grow will want.
    void GlyphSoon(Glyph glyph, float size, float outline);

    // So far: the pictures put on the page, and how many of those had been made ahead.
    int PicturesDrawn() const { return picturesDrawn_; }
    int PicturesMadeAhead() const { return picturesMadeAhead_; }

private:
    struct WantedGlyph {
        Glyph glyph;
        std::uint64_t key;
        float size, outline, shift;
    };
    // A picture with its edge repeated around it, and for a glyph where that lies from the pen.
    struct Made {
        Bitmap padded;
        Vec2 offset{0, 0};
    };
    // A sprite at a size, or else a glyph.
    struct Request {
        std::uint64_t key;
        const Sprite* sprite = nullptr;
        int width = 0, height = 0;
        bool grey = false;
        WantedGlyph glyph{};
        // When it was made before it was requested.
        std::optional<Made> made;
        // Only for the next frames.
        bool soon = false;
        // Given when it was requested; it is pending without.
        std::optional<AtlasHandle> place;
    };

    static std::uint64_t SpriteKey(const Sprite& sprite, int width, int height, bool grey);
    static WantedGlyph Want(Glyph glyph, float size, float outline, int shift);
    static Bitmap MakeSprite(const Sprite& sprite, int width, int height, bool grey);
    static Made MakeGlyph(const WantedGlyph& wanted);
    // Too large for any page, or empty.
    static bool TakesNoRoom(const Made& made);
    Request* FindRequest(std::uint64_t key, bool sprite);
    PageRegion Requested(Request request);
    // A place for a picture of that size where there is room beside the pictures drawn of late; none when there is not.
    std::optional<AtlasHandle> PlaceBeside(Cell picture);
    std::optional<PictureCache::Entry> PutBeside(Made& made);
    // Anywhere, making room as it must.
    PictureCache::Entry Put(Made made);
    PageRegion RegionAt(AtlasHandle place, Cell picture, Vec2 offset) const;
    // Takes the picture, to be sent with the others of the frame.
    void Store(AtlasHandle place, Bitmap padded);
    void StartOver();
    void Renew(Cell size);
    void Clear(Cell size);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    struct Unsent {
        Cell corner;
        Bitmap padded;
    };
    // Made since the last Send, or before there was a texture.
    std::vector<Unsent> unsent_;
    TextureAtlas atlas_;
    PictureCache sprites_;
    PictureCache glyphs_;
    Vec2 whiteTexel_{0, 0};
    Prefetch prefetch_;
    bool requesting_ = false;
    std::vector<Request> requests_;
    std::int64_t frame_ = 0;
    // Starting over again before this frame means that what is on screen does not fit.
    std::int64_t crowdedUntil_ = 0;
    int picturesDrawn_ = 0;
    int picturesMadeAhead_ = 0;
};

}  // namespace twofold
