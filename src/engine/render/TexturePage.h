#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/DrawnLetters.h"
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
    // A deferred sprite's number: its `uv` are then shares of the picture, to be placed by MakeDeferred.
    int pending = -1;
};

// The texture that all sprites and glyphs share, so that a frame is one draw call. Pictures are put on it
// when first drawn. When it is full it drops those that have not been drawn of late, and then as few others as make
// room. If most of it is in use it starts over instead, and grows if it then fills again at once; the first page, half
// as tall as it is wide, grows at once. Owned by the painter.
class TexturePage {
public:
    static constexpr int kLargestPicture = 2040;
    // A glyph is kept at this many positions between two pixels, which keeps small text evenly spaced.
    static constexpr int kGlyphShifts = 3;

    // `batch` is flushed before anything that it may refer to is overwritten. Without a renderer, the pictures wait for
    // `Attach`.
    TexturePage(SDL_Renderer* renderer, QuadBatch& batch);
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    void BeginFrame() {
        ++frame_;
        regionsChanged_ = false;
    }
    std::int64_t Frame() const { return frame_; }
    // Changes, to a number that no page has had before, whenever pictures may have left the page: regions and uses
    // kept from an earlier frame hold only while it stays the same.
    std::uint64_t Generation() const { return generation_; }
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

    // A region is good until the next of these calls. While sprites are deferred, one not yet on the page gives a
    // pending region of its size and waits for MakeDeferred.
    PageRegion SpriteRegion(const Sprite& sprite, int width, int height, bool grey);
    void DeferSprites(bool defer) { deferring_ = defer; }
    // Puts the deferred sprites on the page, made side by side on all cores, and gives their places by their
    // pending numbers; none when there were none.
    std::vector<Rect> MakeDeferred();
    // Whether regions given in this frame may no longer hold: pictures were put over others (and the batch drawn up
    // to that moment), or a deferred one did not come out at its size.
    bool RegionsChanged() const { return regionsChanged_; }
    // For a large sprite that is about to be drawn, such as one of a dialog that is still sliding onto the screen:
    // it is made on another core while the frames go on, and is ready when it is first drawn.
    // `anySize` makes small ones ahead too, as the larger step of a sprite in the world that may yet grow.
    void LookAhead(const Sprite& sprite, int width, int height, bool grey, bool anySize = false);
    // For a picture that the next frames will want, such as those of a sprite that has just begun to grow: while
    // sprites are deferred, it is made with them, or ahead like the above when it is large.
    void MakeSoon(const Sprite& sprite, int width, int height, bool grey);
    // With `use`, what marks the glyph as drawn in a later frame of the same generation.
    PageRegion GlyphRegion(Glyph glyph, float size, float outline, int shift, PictureUse* use = nullptr);
    // Marks those pictures as drawn in this frame, as looking them up again would.
    void Use(std::span<const PictureUse> uses) const {
        for (const PictureUse& use : uses) *use.lastFrame = frame_;
    }
    // A glyph that the next frames will want, such as one of a text that has just begun to grow: made on other cores
    // with this frame's deferred sprites.
    void GlyphSoon(Glyph glyph, float size, float outline);
    Vec2 WhiteTexel() const { return (white_.region.uv.min + white_.region.uv.max) * 0.5f; }

    int PicturesDrawn() const { return picturesDrawn_; }

private:
    struct Picture {
        PageRegion region;
        // What it takes of the page, with its edge.
        Cell corner{0, 0}, size{0, 0};
        std::int64_t lastFrame = 0;

        int AreaWithin(Cell otherCorner, Cell otherSize) const;
    };
    // A picture stays where it is in memory until it is erased, which starts a new generation: uses point into it.
    using Pictures = std::unordered_map<std::uint64_t, Picture>;

    struct WantedGlyph {
        Glyph glyph;
        std::uint64_t key;
        float size, outline, shift;
    };

    static std::uint64_t SpriteKey(const Sprite& sprite, int width, int height, bool grey);
    static WantedGlyph Want(Glyph glyph, float size, float outline, int shift);
    Picture StoreGlyph(const GlyphPicture& picture);
    std::vector<Rect> MakeDeferredSprites();
    const PageRegion* Find(Pictures& pictures, std::uint64_t key);
    // The picture made ahead for that key, waiting for it if need be.
    std::optional<Bitmap> TakeMadeAhead(std::uint64_t key);
    void ForgetUnusedAhead();
    // Takes the picture with its edge repeated around it, to be sent with the others of the frame.
    Picture Store(Bitmap padded);
    // Sends what waits before handing over the quads that may show it.
    void FlushBatch();
    Cell Reserve(Cell size);
    // Where a picture of that size fits once the pictures not drawn of late are dropped; nothing if it still does not.
    std::optional<Cell> DropUnused(Cell size);
    // How much of that rectangle the pictures take, in pixels.
    int AreaTaken(Cell corner, Cell size) const;
    Cell EmptiestPlace(Cell size) const;
    void StartOver();
    void Clear();
    void NewGeneration();

    SDL_Renderer* renderer_;
    QuadBatch& batch_;
    SDL_Texture* texture_ = nullptr;
    struct Unsent {
        Cell corner;
        Bitmap padded;
    };
    // Made since the last Send, or before there was a texture.
    std::vector<Unsent> unsent_;
    Cell size_;
    RectPacker packer_{size_};
    Pictures sprites_;
    Pictures glyphs_;
    Picture white_;
    struct Deferred {
        const Sprite* sprite;
        int width, height;
        bool grey;
        std::uint64_t key;
    };
    bool deferring_ = false;
    bool regionsChanged_ = false;
    // While the deferred sprites are put on the page, when the frame will be drawn again if they move others.
    bool drawnAgainIfMoved_ = false;
    std::vector<Deferred> deferred_;
    std::vector<WantedGlyph> soonGlyphs_;
    struct Ahead {
        std::future<Bitmap> picture;
        std::int64_t lastFrame;
        std::size_t bytes;
    };
    // Shared with the cores that make them, which may finish after the page has gone.
    std::unordered_map<std::uint64_t, Ahead> ahead_;
    // Each is made ahead only once, lest one that comes and goes out of sight be made again and again.
    std::unordered_set<std::uint64_t> lookedAhead_;
    std::size_t aheadBytes_ = 0;
    std::int64_t frame_ = 0;
    std::uint64_t generation_ = 0;
    // Starting over again before this frame means that what is on screen does not fit.
    std::int64_t crowdedUntil_ = 0;
    int picturesDrawn_ = 0;
};

}  // namespace twofold
