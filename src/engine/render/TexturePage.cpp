/*
 * Makes pictures of sprites and glyphs, puts them on one shared texture and tells the drawing code
 * where they lie. The atlas gives a picture its place, two caches find it again by key, and its
 * pixels wait in unsent_ until Send uploads them. While requesting_ is set, a sprite that is not
 * ready is put off into requests_, and MakeRequested makes these side by side after the drawing.
 * When that returns true, the frame must be drawn again with regions asked for anew. Send has to
 * come after it, since a place may be handed out before its pixels exist.
 */
#include "engine/render/TexturePage.h"

#include <SDL.h>

#include <algorithm>
#include <future>
#include <stdexcept>

#include "engine/core/Parallel.h"
#include "engine/render/Sprite.h"

namespace twofold {
namespace {

// The graphics driver fills a new texture with zeros, so the first page is only as large as the first screens want.
// The first time it fills it grows, rather than starting over, as what is on screen then seldom fits in it.
constexpr Cell kFirstSize(2048, 1024);
constexpr int kLargestSide = 4096;
// A page that fills up again within this many frames of being cleared grows instead of being
// cleared once more.
constexpr int kCrowdedFrames = 120;
// Above this share of the page, Put starts over rather than overwriting single pictures.
constexpr float kMostShareInUse = 0.6f;
constexpr float kGlyphStepsPerPixel = 8;
// At 8 steps a pixel this makes at most 8000 steps, which fits the 16 bits that a glyph's key has
// for a size.
constexpr float kLargestGlyph = 1000;
// Smaller pictures are made quickly enough when they are first drawn, side by side with the others of that frame.
constexpr int kLeastPixelsAhead = 128 * 128;

// Rounds to the nearest eighth of a pixel, so that nearly equal sizes share a picture: 12.3 gives
// 98 steps, which is 12.25.
std::uint64_t GlyphSteps(float pixels) {
    return static_cast<std::uint64_t>(std::clamp(pixels, 0.0f, kLargestGlyph) * kGlyphStepsPerPixel + 0.5f);
}

// The zeroed info covers a failed query as well: a width of 0 sets no limit of its own, and
// kLargestSide holds.
int LargestSide(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.max_texture_width > 0 ? std::min(kLargestSide, info.max_texture_width) : kLargestSide;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, Cell size) {
    SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!made) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    return made;
}

}  // namespace

// Without a renderer, Renew makes no texture. Pictures can still be placed, and they queue until
// Attach brings one.
TexturePage::TexturePage(SDL_Renderer* renderer) : renderer_(renderer), atlas_(kFirstSize) {
    Renew(kFirstSize);
}

// The renderer must still exist here, since SDL frees a renderer's textures along with it.
TexturePage::~TexturePage() {
    if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* TexturePage::MakeFirstTexture(SDL_Renderer* renderer) {
    return MakeTexture(renderer, kFirstSize);
}

// Takes ownership of the texture, and replaces it when the atlas has another size by now, for
// instance because the page grew meanwhile. Only what is still in unsent_ gets uploaded, which is
// everything as long as the page had no texture before.
void TexturePage::Attach(SDL_Renderer* renderer, SDL_Texture* texture) {
    renderer_ = renderer;
    Cell size(0, 0);
    if (texture && (SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y) != 0 || size != atlas_.Size())) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    texture_ = texture ? texture : MakeTexture(renderer_, atlas_.Size());
    Send();
}

// Uploads in the order of storing, which matters: a picture may be dropped before it was sent, and
// the one that took its room must land on top of it.
void TexturePage::Send() {
    if (!texture_) return;
    for (const Unsent& picture : unsent_) {
        const SDL_Rect target{picture.corner.x, picture.corner.y, picture.padded.Width(), picture.padded.Height()};
        SDL_UpdateTexture(texture_, &target, picture.padded.Data(), picture.padded.Pitch());
    }
    unsent_.clear();
}

void TexturePage::Reset() {
    Renew(atlas_.Size());
}

void TexturePage::Renew(Cell size) {
    if (renderer_) {
        // Made before the old one goes, so that if this throws, the page keeps its texture and its
        // pictures.
        SDL_Texture* fresh = MakeTexture(renderer_, size);
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = fresh;
    }
    Clear(size);
}

void TexturePage::Clear(Cell size) {
    // Unsent pixels belong to places of the old layout and would land on top of new pictures.
    unsent_.clear();
    atlas_.Clear(size);
    sprites_.Clear();
    glyphs_.Clear();
    prefetch_.Restart();
    Made white{Bitmap(2, 2, {255, 255, 255, 255}).WithRepeatedEdge()};
    const Cell whiteSize(white.padded.Width(), white.padded.Height());
    const AtlasHandle place = atlas_.Pin(whiteSize);
    // The middle of a white square that is 4 pixels wide with its edge, so filtering meets only
    // white around it. With the square at (0, 0) of a 2048 by 1024 page, this is (2 / 2048, 2 /
    // 1024).
    whiteTexel_ = Vec2(atlas_.Corner(place) + whiteSize / 2) / Vec2(size);
    unsent_.push_back({atlas_.Corner(place), std::move(white.padded)});
}

// Width and height must stay below 32768, or they spill into the bits of their neighbours. A grey
// picture of 100 by 50 has 100 << 16 | 50 << 1 | 1, or 6553701, in the lower half.
std::uint64_t TexturePage::SpriteKey(const Sprite& sprite, int width, int height, bool grey) {
    return std::uint64_t{sprite.Id()} << 32 | static_cast<std::uint64_t>(width << 16 | height << 1 | (grey ? 1 : 0));
}

// With its edge repeated, ready for the page, so that whichever core makes it also does that. It has the size asked
// for, which its place on the page may have been given before it was made.
Bitmap TexturePage::MakeSprite(const Sprite& sprite, int width, int height, bool grey) {
    Bitmap picture = sprite.Rasterize(width, height);
    if (picture.Empty()) picture = Bitmap(width, height);
    if (grey) picture.MakeGrey();
    // After the greying, so that the colours it spreads are grey too, and before the edge is
    // repeated, so that the edge copies them.
    picture.SpreadColorOutward();
    return picture.WithRepeatedEdge();
}

// The key holds size, outline and index in 16 bits each, then face and shift in 8 each, and each
// must fit its share. The sizes returned are the rounded ones, so that the picture depends on
// nothing but the key: 20.1 becomes 161 steps and is drawn at 20.125.
TexturePage::WantedGlyph TexturePage::Want(Glyph glyph, float size, float outline, int shift) {
    const std::uint64_t sizeSteps = GlyphSteps(size);
    const std::uint64_t outlineSteps = GlyphSteps(outline);
    const std::uint64_t key = sizeSteps << 48 | outlineSteps << 32 | std::uint64_t{glyph.index} << 16 |
                              std::uint64_t{glyph.face} << 8 | static_cast<std::uint64_t>(shift);
    return {glyph, key, static_cast<float>(sizeSteps) / kGlyphStepsPerPixel,
            static_cast<float>(outlineSteps) / kGlyphStepsPerPixel, static_cast<float>(shift) / kGlyphShifts};
}

// MakeRequested runs this on several threads at once, so drawing with the shared font must bear
// that. A glyph without pixels gives an empty picture, which takes no room.
TexturePage::Made TexturePage::MakeGlyph(const WantedGlyph& wanted) {
    const GlyphPicture picture = Font::Shared().Draw(wanted.glyph, wanted.size, wanted.outline, wanted.shift);
    if (picture.bitmap.Empty()) return {};
    // The offset names the bottom edge: a top of 20 and a height of 25 give -5.
    return {picture.bitmap.WithRepeatedEdge(), Vec2(picture.left, picture.top - picture.bitmap.Height())};
}

// Sprite and glyph keys may be the same number, so the kind is compared too. The pointer holds
// only until requests_ next changes.
TexturePage::Request* TexturePage::FindRequest(std::uint64_t key, bool sprite) {
    const auto known = std::ranges::find_if(
        requests_, [&](const Request& request) { return request.key == key && (request.sprite != nullptr) == sprite; });
    return known == requests_.end() ? nullptr : &*known;
}

// One that was asked for only for the next frames is now wanted by this one.
PageRegion TexturePage::Requested(Request request) {
    if (Request* known = FindRequest(request.key, request.sprite != nullptr)) {
        // MakeRequested will now make room for it by force if need be, and have the frame drawn
        // again.
        known->soon = false;
    } else {
        requests_.push_back(std::move(request));
    }
    return {.pending = true, .fresh = true};
}

PageRegion TexturePage::SpriteRegion(const Sprite& sprite, int width, int height, bool grey) {
    const std::uint64_t key = SpriteKey(sprite, width, height, grey);
    if (const PictureCache::Entry* known = sprites_.Find(key, atlas_, frame_)) return known->region;
    if (std::max(width, height) > kLargestPicture) return {};
    // One made ahead that is not ready yet is waited for after the drawing, while the others are made. What is drawn
    // with it now need not be drawn again once it is made.
    if (requesting_ && !prefetch_.IsReady(key)) {
        // A key that already has a request gets no second place, as MakeRequested will put that
        // one on the page.
        const std::optional<AtlasHandle> place = FindRequest(key, true) ? std::nullopt : PlaceBeside({width, height});
        if (!place) return Requested({key, &sprite, width, height, grey});
        PageRegion region = RegionAt(*place, {width, height}, Vec2(0));
        // Cached before its pixels exist, so that further uses in this frame find it and request
        // nothing.
        sprites_.Add(key, {*place, region});
        requests_.push_back(
            {.key = key, .sprite = &sprite, .width = width, .height = height, .grey = grey, .place = place});
        region.fresh = true;
        return region;
    }
    std::future<Bitmap> ahead = prefetch_.Take(key);
    picturesMadeAhead_ += ahead.valid();
    Made made{ahead.valid() ? ahead.get() : MakeSprite(sprite, width, height, grey)};
    std::optional<PictureCache::Entry> put = PutBeside(made);
    // The finished picture goes along, so that MakeRequested only has to place it.
    if (!put) return Requested({.key = key, .sprite = &sprite, .made = std::move(made)});
    sprites_.Add(key, *put);
    return put->region;
}

// Draws a missing glyph at once even while requesting, as the size of its place is known only from
// the finished bitmap. The picture handle stays empty for a glyph that is pending or has no
// pixels.
PageRegion TexturePage::GlyphRegion(Glyph glyph, float size, float outline, int shift, AtlasHandle* picture) {
    const WantedGlyph wanted = Want(glyph, size, outline, shift);
    if (picture) *picture = {};
    if (const PictureCache::Entry* known = glyphs_.Find(wanted.key, atlas_, frame_)) {
        if (picture) *picture = known->picture;
        return known->region;
    }
    // The key is enough here, since Requested finds the request that is already there and discards
    // this one.
    if (FindRequest(wanted.key, false)) return Requested({.key = wanted.key});
    Made made = MakeGlyph(wanted);
    std::optional<PictureCache::Entry> put = PutBeside(made);
    if (!put) return Requested({.key = wanted.key, .glyph = wanted, .made = std::move(made)});
    glyphs_.Add(wanted.key, *put);
    if (picture) *picture = put->picture;
    PageRegion region = put->region;
    region.fresh = true;
    return region;
}

// Marks the pictures as drawn in this frame, and stops at the first that was dropped, with those
// before it already marked. Empty handles, as blank glyphs have, are passed over.
bool TexturePage::Use(std::span<const AtlasHandle> pictures) {
    for (const AtlasHandle& picture : pictures) {
        if (picture.generation != 0 && !atlas_.Use(picture, frame_)) return false;
    }
    return true;
}

bool TexturePage::MakeRequested() {
    prefetch_.ForgetUnused(frame_);
    if (requests_.empty()) return false;
    std::vector<Request> requests = std::move(requests_);
    requests_.clear();
    bool drawnAgain = false;
    // What is being made ahead is waited for once the others are made, side by side, each worth a thread of its own.
    std::vector<std::future<Bitmap>> ahead(requests.size());
    std::vector<std::size_t> toMake;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].made) continue;
        if (requests[i].sprite) ahead[i] = prefetch_.Take(requests[i].key);
        if (!ahead[i].valid()) toMake.push_back(i);
    }
    // Each worker writes only to its own request, so no lock is needed.
    ForEachInParallel(
        toMake.size(),
        [&](std::size_t i) {
            Request& request = requests[toMake[i]];
            request.made = request.sprite
                               ? Made{MakeSprite(*request.sprite, request.width, request.height, request.grey)}
                               : MakeGlyph(request.glyph);
        },
        1);
    // One after another on this thread, since the atlas, the caches and unsent_ are shared.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        Request& request = requests[i];
        if (ahead[i].valid()) {
            request.made = Made{ahead[i].get()};
            ++picturesMadeAhead_;
        }
        PictureCache& cache = request.sprite ? sprites_ : glyphs_;
        // The place may be gone by now: an earlier Put in this loop can have overwritten it or
        // started the page over. The picture then gets a new place below.
        if (request.place && atlas_.Holds(*request.place)) {
            Store(*request.place, std::move(request.made->padded));
        } else if (!request.soon) {
            // Room made for it, or for an earlier one that took its place, may have been that of pictures drawn.
            cache.Add(request.key, Put(std::move(*request.made)));
            drawnAgain = true;
        } else if (std::optional<PictureCache::Entry> put = PutBeside(*request.made)) {
            // What only the next frames want goes only where it drops nothing drawn of late.
            cache.Add(request.key, *put);
        }
    }
    return drawnAgain;
}

void TexturePage::LookAhead(const Sprite& sprite, int width, int height, bool grey, bool anySize) {
    if (!anySize && width * height < kLeastPixelsAhead) return;
    const std::uint64_t key = SpriteKey(sprite, width, height, grey);
    if (sprites_.Contains(key, atlas_)) return;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Pixel);
    // The job keeps the sprite alive, whatever becomes of the page.
    prefetch_.Start(key, bytes, frame_, [kept = sprite.shared_from_this(), width, height, grey] {
        return MakeSprite(*kept, width, height, grey);
    });
}

// Large pictures go to the background, small ones are made with this frame's requests. A request
// holds a plain pointer, so the sprite must live until MakeRequested has run.
void TexturePage::MakeSoon(const Sprite& sprite, int width, int height, bool grey) {
    if (!requesting_) return;
    if (width * height >= kLeastPixelsAhead) {
        LookAhead(sprite, width, height, grey);
        return;
    }
    const std::uint64_t key = SpriteKey(sprite, width, height, grey);
    if (sprites_.Contains(key, atlas_) || prefetch_.IsOnItsWay(key) || FindRequest(key, true)) return;
    requests_.push_back({key, &sprite, width, height, grey, {}, std::nullopt, /*soon=*/true});
}

void TexturePage::GlyphSoon(Glyph glyph, float size, float outline) {
    if (!requesting_) return;
    // Only the unshifted picture is made early. Any other shift has a key of its own and is made
    // when it is drawn.
    const WantedGlyph wanted = Want(glyph, size, outline, 0);
    if (glyphs_.Contains(wanted.key, atlas_) || FindRequest(wanted.key, false)) return;
    requests_.push_back({.key = wanted.key, .glyph = wanted, .soon = true});
}

bool TexturePage::TakesNoRoom(const Made& made) {
    return made.padded.Empty() || std::max(made.padded.Width(), made.padded.Height()) > kLargestPicture + 2;
}

std::optional<AtlasHandle> TexturePage::PlaceBeside(Cell picture) {
    const Cell padded = picture + 2;
    // Checked first, as Place would drop pictures even for one that can never fit.
    if (!atlas_.Fits(padded)) return std::nullopt;
    const std::optional<AtlasHandle> place = atlas_.Place(padded, frame_);
    // Needed even when no place was found, since Place may have dropped pictures in trying.
    sprites_.ForgetDropped(atlas_);
    glyphs_.ForgetDropped(atlas_);
    return place;
}

// Leaves the picture untouched when it returns none, which the callers rely on to try again later.
// One that takes no room gets an entry with an empty handle.
std::optional<PictureCache::Entry> TexturePage::PutBeside(Made& made) {
    if (TakesNoRoom(made)) return PictureCache::Entry{{}, {.offset = made.offset}};
    const Cell picture(made.padded.Width() - 2, made.padded.Height() - 2);
    const std::optional<AtlasHandle> place = PlaceBeside(picture);
    if (!place) return std::nullopt;
    Store(*place, std::move(made.padded));
    return PictureCache::Entry{*place, RegionAt(*place, picture, made.offset)};
}

// Tries free room first, then overwriting, then an emptied page. On 2048 by 1024 the share allows
// 1258291 pixels: with 1200000 taken, a padded 200 by 200 still overwrites, while 300 by 300
// starts the page over.
PictureCache::Entry TexturePage::Put(Made made) {
    if (std::optional<PictureCache::Entry> put = PutBeside(made)) return *put;
    const Cell picture(made.padded.Width() - 2, made.padded.Height() - 2);
    const Cell padded = picture + 2;
    const Cell page = atlas_.Size();
    std::optional<AtlasHandle> place;
    if (atlas_.Fits(padded) && atlas_.AreaTaken() + padded.x * padded.y <= kMostShareInUse * page.x * page.y) {
        place = atlas_.Overwrite(padded, frame_);
    }
    if (!place) {
        StartOver();
        place = atlas_.Place(padded, frame_);
    }
    sprites_.ForgetDropped(atlas_);
    glyphs_.ForgetDropped(atlas_);
    // Throws if even the emptied page has no place for it.
    Store(place.value(), std::move(made.padded));
    return {*place, RegionAt(*place, picture, made.offset)};
}

// The repeated edge is all that filtering can reach: no neighbour bleeds in, and tiles join without a seam.
PageRegion TexturePage::RegionAt(AtlasHandle place, Cell picture, Vec2 offset) const {
    const Vec2 corner(atlas_.Corner(place));
    const Vec2 page(atlas_.Size());
    PageRegion region{.size = Vec2(picture), .offset = offset};
    // Rows run downward in the texture, so the bottom left corner has the larger v. A picture of
    // 30 by 20 at (100, 40) spans (101, 61) to (131, 41), inside its edge.
    region.uv.min = (corner + Vec2(1, 1 + picture.y)) / page;
    region.uv.max = (corner + Vec2(1 + picture.x, 1)) / page;
    return region;
}

void TexturePage::Store(AtlasHandle place, Bitmap padded) {
    // The corner is read now, because the handle may no longer be held by the time of sending.
    unsent_.push_back({atlas_.Corner(place), std::move(padded)});
    ++picturesDrawn_;
}

// The shorter side doubles, the width on a tie: 2048 by 1024 becomes 2048 by 2048, then 4096 by
// 2048, then 4096 by 4096 if the renderer allows it. Past the first size, a full page is only
// cleared, unless it was last cleared less than kCrowdedFrames ago.
void TexturePage::StartOver() {
    Cell size = atlas_.Size();
    int& shorterSide = size.y < size.x ? size.y : size.x;
    if ((frame_ < crowdedUntil_ || size == kFirstSize) && shorterSide * 2 <= LargestSide(renderer_)) {
        shorterSide *= 2;
        // The larger page has to prove crowded itself before it grows again.
        crowdedUntil_ = 0;
        Renew(size);
    } else {
        crowdedUntil_ = frame_ + kCrowdedFrames;
        Clear(size);
    }
}

}  // namespace twofold
