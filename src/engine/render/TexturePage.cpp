#include "engine/render/TexturePage.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>

#include "engine/core/Parallel.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"

namespace twofold {
namespace {

// The graphics driver fills a new texture with zeros, so the first page is only as large as the first screens want.
// The first time it fills it grows, rather than starting over, as what is on screen then seldom fits in it.
constexpr Cell kFirstSize(2048, 1024);
constexpr int kLargestSide = 4096;
constexpr int kCrowdedFrames = 120;
constexpr int kRecentFrames = 30;
// How long the pictures that a full page drops have not been drawn, in turn: a minute, ten seconds, half a second.
constexpr std::array<std::int64_t, 3> kUnusedFrames{3600, 600, kRecentFrames};
constexpr float kMostShareInUse = 0.6f;
constexpr int kPlaceStep = 128;
constexpr float kGlyphStepsPerPixel = 8;
constexpr float kLargestGlyph = 1000;
// Smaller pictures are made quickly enough when they are first drawn, side by side with the others of that frame.
constexpr int kLeastPixelsAhead = 128 * 128;
constexpr std::size_t kMostBytesAhead = 16 << 20;

std::uint64_t GlyphSteps(float pixels) {
    return static_cast<std::uint64_t>(std::clamp(pixels, 0.0f, kLargestGlyph) * kGlyphStepsPerPixel + 0.5f);
}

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

// Shared by all pages, so that no two have the same generation.
std::atomic<std::uint64_t> lastGeneration{0};

}  // namespace

TexturePage::TexturePage(SDL_Renderer* renderer, QuadBatch& batch)
    : renderer_(renderer), batch_(batch), size_(kFirstSize) {
    Reset();
}

TexturePage::~TexturePage() {
    if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* TexturePage::MakeFirstTexture(SDL_Renderer* renderer) {
    return MakeTexture(renderer, kFirstSize);
}

void TexturePage::Attach(SDL_Renderer* renderer, SDL_Texture* texture) {
    renderer_ = renderer;
    Cell size(0, 0);
    if (texture && (SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y) != 0 || size != size_)) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    texture_ = texture ? texture : MakeTexture(renderer_, size_);
    batch_.SetTexture(texture_);
    Send();
}

void TexturePage::Send() {
    if (!texture_) return;
    for (const Unsent& picture : unsent_) {
        const SDL_Rect target{picture.corner.x, picture.corner.y, picture.padded.Width(), picture.padded.Height()};
        SDL_UpdateTexture(texture_, &target, picture.padded.Data(), picture.padded.Pitch());
    }
    unsent_.clear();
}

void TexturePage::FlushBatch() {
    Send();
    batch_.Flush();
}

void TexturePage::Reset() {
    if (renderer_) {
        SDL_Texture* fresh = MakeTexture(renderer_, size_);
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = fresh;
        batch_.SetTexture(texture_);
    }
    Clear();
}

void TexturePage::NewGeneration() {
    generation_ = ++lastGeneration;
}

void TexturePage::Clear() {
    NewGeneration();
    unsent_.clear();
    packer_ = RectPacker(size_);
    sprites_.clear();
    glyphs_.clear();
    lookedAhead_.clear();
    white_ = Store(Bitmap(2, 2, {255, 255, 255, 255}).WithRepeatedEdge());
}

const PageRegion* TexturePage::Find(Pictures& pictures, std::uint64_t key) {
    const auto known = pictures.find(key);
    if (known == pictures.end()) return nullptr;
    known->second.lastFrame = frame_;
    return &known->second.region;
}

namespace {

// With its edge repeated, ready for the page, so that whichever core makes it also does that.
Bitmap Make(const Sprite& sprite, int width, int height, bool grey) {
    Bitmap picture = sprite.Rasterize(width, height);
    if (picture.Empty()) return picture;
    if (grey) picture.MakeGrey();
    picture.SpreadColorOutward();
    return picture.WithRepeatedEdge();
}

}  // namespace

std::uint64_t TexturePage::SpriteKey(const Sprite& sprite, int width, int height, bool grey) {
    return std::uint64_t{sprite.Id()} << 32 | static_cast<std::uint64_t>(width << 16 | height << 1 | (grey ? 1 : 0));
}

PageRegion TexturePage::SpriteRegion(const Sprite& sprite, int width, int height, bool grey) {
    const std::uint64_t key = SpriteKey(sprite, width, height, grey);
    if (const PageRegion* known = Find(sprites_, key)) return *known;
    if (const auto ahead = ahead_.find(key); ahead != ahead_.end()) {
        const bool ready = ahead->second.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (ready || !deferring_) return sprites_.emplace(key, Store(*TakeMadeAhead(key))).first->second.region;
    }
    if (deferring_) {
        auto waiting = std::ranges::find(deferred_, key, &Deferred::key);
        if (waiting == deferred_.end()) waiting = deferred_.insert(waiting, {&sprite, width, height, grey, key});
        return {.uv = {Vec2(0), Vec2(1)},
                .size = Vec2(width, height),
                .pending = static_cast<int>(waiting - deferred_.begin())};
    }
    return sprites_.emplace(key, Store(Make(sprite, width, height, grey))).first->second.region;
}

std::vector<Rect> TexturePage::MakeDeferred() {
    ForgetUnusedAhead();
    // A frame with deferred sprites is drawn again if their places move others, so what it drew need not be handed
    // over before they are overwritten.
    drawnAgainIfMoved_ = !deferred_.empty();
    // The glyphs are drawn by other cores while this one takes its share of the sprites.
    std::vector<std::future<GlyphPicture>> glyphs;
    for (const WantedGlyph& wanted : soonGlyphs_) {
        auto drawing = std::make_shared<std::packaged_task<GlyphPicture()>>(
            [wanted] { return Font::Shared().Draw(wanted.glyph, wanted.size, wanted.outline, wanted.shift); });
        glyphs.push_back(drawing->get_future());
        RunAside([drawing] { (*drawing)(); });
    }
    const std::vector<Rect> places = MakeDeferredSprites();
    for (std::size_t i = 0; i < glyphs.size(); ++i) glyphs_.emplace(soonGlyphs_[i].key, StoreGlyph(glyphs[i].get()));
    soonGlyphs_.clear();
    drawnAgainIfMoved_ = false;
    return places;
}

std::vector<Rect> TexturePage::MakeDeferredSprites() {
    if (deferred_.empty()) return {};
    std::vector<std::optional<Bitmap>> pictures(deferred_.size());
    std::vector<size_t> toMake;
    for (size_t i = 0; i < deferred_.size(); ++i) {
        if (!ahead_.contains(deferred_[i].key)) toMake.push_back(i);
    }
    // Each is worth a thread of its own.
    ForEachInParallel(
        toMake.size(),
        [&](size_t i) {
            const Deferred& wanted = deferred_[toMake[i]];
            pictures[toMake[i]] = Make(*wanted.sprite, wanted.width, wanted.height, wanted.grey);
        },
        1);
    std::vector<Rect> places;
    for (size_t i = 0; i < deferred_.size(); ++i) {
        const Deferred& wanted = deferred_[i];
        if (!pictures[i]) pictures[i] = TakeMadeAhead(wanted.key);
        const PageRegion& made = sprites_.emplace(wanted.key, Store(std::move(*pictures[i]))).first->second.region;
        // What was drawn with it assumed its size.
        if (made.size != Vec2(wanted.width, wanted.height)) regionsChanged_ = true;
        places.push_back(made.uv);
    }
    deferred_.clear();
    return places;
}

void TexturePage::LookAhead(const Sprite& sprite, int width, int height, bool grey, bool anySize) {
    if (!anySize && width * height < kLeastPixelsAhead) return;
    const std::uint64_t key = SpriteKey(sprite, width, height, grey);
    if (sprites_.contains(key)) return;
    // Kept while it is still on its way.
    if (const auto waiting = ahead_.find(key); waiting != ahead_.end()) {
        waiting->second.lastFrame = frame_;
        return;
    }
    if (lookedAhead_.contains(key)) return;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Pixel);
    if (aheadBytes_ + bytes > kMostBytesAhead) return;
    // The job keeps the sprite alive, and the promise the picture, whatever becomes of the page.
    auto made = std::make_shared<std::promise<Bitmap>>();
    ahead_.emplace(key, Ahead{made->get_future(), frame_, bytes});
    lookedAhead_.insert(key);
    aheadBytes_ += bytes;
    RunAside([made, kept = sprite.shared_from_this(), width, height, grey] {
        try {
            made->set_value(Make(*kept, width, height, grey));
        } catch (...) {
            made->set_exception(std::current_exception());
        }
    });
}

void TexturePage::MakeSoon(const Sprite& sprite, int width, int height, bool grey) {
    if (!deferring_) return;
    if (width * height >= kLeastPixelsAhead) {
        LookAhead(sprite, width, height, grey);
        return;
    }
    const std::uint64_t key = SpriteKey(sprite, width, height, grey);
    if (sprites_.contains(key) || ahead_.contains(key) ||
        std::ranges::find(deferred_, key, &Deferred::key) != deferred_.end())
        return;
    deferred_.push_back({&sprite, width, height, grey, key});
}

std::optional<Bitmap> TexturePage::TakeMadeAhead(std::uint64_t key) {
    const auto known = ahead_.find(key);
    if (known == ahead_.end()) return std::nullopt;
    std::future<Bitmap> picture = std::move(known->second.picture);
    aheadBytes_ -= known->second.bytes;
    ahead_.erase(known);
    return picture.get();
}

// Pictures made for what then never came on screen.
void TexturePage::ForgetUnusedAhead() {
    std::erase_if(ahead_, [this](const auto& entry) {
        const Ahead& ahead = entry.second;
        if (ahead.lastFrame + kRecentFrames >= frame_ ||
            ahead.picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        aheadBytes_ -= ahead.bytes;
        return true;
    });
}

TexturePage::WantedGlyph TexturePage::Want(Glyph glyph, float size, float outline, int shift) {
    const std::uint64_t sizeSteps = GlyphSteps(size);
    const std::uint64_t outlineSteps = GlyphSteps(outline);
    const std::uint64_t key = sizeSteps << 48 | outlineSteps << 32 | std::uint64_t{glyph.index} << 16 |
                              std::uint64_t{glyph.face} << 8 | static_cast<std::uint64_t>(shift);
    return {glyph, key, static_cast<float>(sizeSteps) / kGlyphStepsPerPixel,
            static_cast<float>(outlineSteps) / kGlyphStepsPerPixel, static_cast<float>(shift) / kGlyphShifts};
}

PageRegion TexturePage::GlyphRegion(Glyph glyph, float size, float outline, int shift, PictureUse* use) {
    const WantedGlyph wanted = Want(glyph, size, outline, shift);
    auto known = glyphs_.find(wanted.key);
    if (known != glyphs_.end()) {
        known->second.lastFrame = frame_;
    } else {
        const GlyphPicture picture = Font::Shared().Draw(glyph, wanted.size, wanted.outline, wanted.shift);
        known = glyphs_.emplace(wanted.key, StoreGlyph(picture)).first;
    }
    if (use) use->lastFrame = &known->second.lastFrame;
    return known->second.region;
}

void TexturePage::GlyphSoon(Glyph glyph, float size, float outline) {
    if (!deferring_) return;
    const WantedGlyph wanted = Want(glyph, size, outline, 0);
    if (glyphs_.contains(wanted.key) ||
        std::ranges::find(soonGlyphs_, wanted.key, &WantedGlyph::key) != soonGlyphs_.end())
        return;
    soonGlyphs_.push_back(wanted);
}

TexturePage::Picture TexturePage::StoreGlyph(const GlyphPicture& picture) {
    Picture stored = picture.bitmap.Empty() ? Picture{} : Store(picture.bitmap.WithRepeatedEdge());
    stored.region.offset = Vec2(picture.left, picture.top - picture.bitmap.Height());
    return stored;
}

// The repeated edge is all that filtering can reach: no neighbour bleeds in, and tiles join without a seam.
TexturePage::Picture TexturePage::Store(Bitmap padded) {
    const Cell picture(padded.Width() - 2, padded.Height() - 2);
    if (padded.Empty() || std::max(picture.x, picture.y) > kLargestPicture) return {};
    const Cell size(padded.Width(), padded.Height());
    const Cell corner = Reserve(size);
    const SDL_Rect target{corner.x, corner.y, size.x, size.y};
    unsent_.push_back({corner, std::move(padded)});
    ++picturesDrawn_;

    PageRegion region;
    region.size = Vec2(picture);
    region.uv.min = Vec2(target.x + 1, target.y + 1 + picture.y) / Vec2(size_);
    region.uv.max = Vec2(target.x + 1 + picture.x, target.y + 1) / Vec2(size_);
    return {region, corner, size, frame_};
}

// The pictures not drawn for longest go first, and only as many as make room, since a picture that has been drawn
// once is often drawn again: a digit of a counter, the letters of a word that comes back. What stays keeps its
// place, so it need not be made again.
std::optional<Cell> TexturePage::DropUnused(Cell size) {
    bool dropped = false;
    for (const std::int64_t unusedFor : kUnusedFrames) {
        bool droppedNow = false;
        for (Pictures* pictures : {&sprites_, &glyphs_}) {
            std::erase_if(*pictures, [&](const auto& entry) {
                const Picture& picture = entry.second;
                if (picture.lastFrame + unusedFor >= frame_) return false;
                packer_.Free(picture.corner, picture.size);
                droppedNow = true;
                return true;
            });
        }
        if (!droppedNow) continue;
        dropped = true;
        NewGeneration();
        if (const auto corner = packer_.Reserve(size)) return corner;
    }
    if (!dropped) return std::nullopt;
    // Packing what stays anew, which takes milliseconds for a full page, joins the room that was handed back.
    packer_ = RectPacker(size_);
    packer_.ReserveAt(white_.corner, white_.size);
    for (const Pictures* pictures : {&sprites_, &glyphs_}) {
        for (const auto& [key, picture] : *pictures) packer_.ReserveAt(picture.corner, picture.size);
    }
    return packer_.Reserve(size);
}

Cell TexturePage::Reserve(Cell size) {
    if (const auto corner = packer_.Reserve(size)) return *corner;
    // A picture taller than the first page makes it grow.
    if (size.x > size_.x || size.y > size_.y) {
        StartOver();
        return packer_.Reserve(size).value();
    }
    if (const auto corner = DropUnused(size)) return *corner;

    if (AreaTaken({0, 0}, size_) + size.x * size.y > kMostShareInUse * size_.x * size_.y) {
        StartOver();
        return packer_.Reserve(size).value();
    }
    const Cell corner = EmptiestPlace(size);
    NewGeneration();
    bool shownThisFrame = false;
    for (Pictures* pictures : {&sprites_, &glyphs_}) {
        std::erase_if(*pictures, [&](const auto& entry) {
            if (entry.second.AreaWithin(corner, size) == 0) return false;
            shownThisFrame = shownThisFrame || entry.second.lastFrame == frame_;
            return true;
        });
    }
    // Only the quads of this frame can still show what is overwritten. Handing them over would make the texture wait
    // for their drawing, and drawing the frame again would take as long as it did.
    if (shownThisFrame) {
        if (!drawnAgainIfMoved_) FlushBatch();
        regionsChanged_ = true;
    }
    packer_.ReserveAt(corner, size);
    return corner;
}

int TexturePage::Picture::AreaWithin(Cell otherCorner, Cell otherSize) const {
    const Cell shared = glm::min(corner + size, otherCorner + otherSize) - glm::max(corner, otherCorner);
    return std::max(shared.x, 0) * std::max(shared.y, 0);
}

int TexturePage::AreaTaken(Cell corner, Cell size) const {
    int area = 0;
    for (const Pictures* pictures : {&sprites_, &glyphs_}) {
        for (const auto& [key, picture] : *pictures) area += picture.AreaWithin(corner, size);
    }
    return area;
}

// Searches from the far corner, and never as far as the white texel in the near one. Each picture adds its share only
// to the places that it reaches, which is a few of them.
Cell TexturePage::EmptiestPlace(Cell size) const {
    const Cell far = size_ - size;
    const int columns = far.x >= 0 ? far.x / kPlaceStep + 1 : 0;
    const int rows = far.y >= white_.size.y ? (far.y - white_.size.y) / kPlaceStep + 1 : 0;
    if (columns == 0 || rows == 0) return far;
    std::vector<int> taken(static_cast<std::size_t>(columns * rows), 0);
    for (const Pictures* pictures : {&sprites_, &glyphs_}) {
        for (const auto& [key, picture] : *pictures) {
            // The places whose corner lies within (picture.corner - size, picture.corner + picture.size), and perhaps
            // one more, which it does not reach.
            const Cell low = picture.corner - size + 1;
            const Cell high = picture.corner + picture.size - 1;
            const int firstColumn = std::max(0, (far.x - high.x + kPlaceStep - 1) / kPlaceStep);
            const int lastColumn = std::min(columns - 1, (far.x - low.x) / kPlaceStep);
            const int firstRow = std::max(0, (far.y - high.y + kPlaceStep - 1) / kPlaceStep);
            const int lastRow = std::min(rows - 1, (far.y - low.y) / kPlaceStep);
            for (int row = firstRow; row <= lastRow; ++row) {
                for (int column = firstColumn; column <= lastColumn; ++column) {
                    const Cell corner(far.x - column * kPlaceStep, far.y - row * kPlaceStep);
                    taken[static_cast<std::size_t>(row * columns + column)] += picture.AreaWithin(corner, size);
                }
            }
        }
    }
    std::size_t best = 0;
    for (std::size_t place = 1; place < taken.size(); ++place) {
        if (taken[place] < taken[best]) best = place;
    }
    const int row = static_cast<int>(best) / columns;
    const int column = static_cast<int>(best) % columns;
    return {far.x - column * kPlaceStep, far.y - row * kPlaceStep};
}

void TexturePage::StartOver() {
    if (!drawnAgainIfMoved_) FlushBatch();
    regionsChanged_ = true;
    int& shorterSide = size_.y < size_.x ? size_.y : size_.x;
    if ((frame_ < crowdedUntil_ || size_ == kFirstSize) && shorterSide * 2 <= LargestSide(renderer_)) {
        shorterSide *= 2;
        crowdedUntil_ = 0;
        Reset();
    } else {
        crowdedUntil_ = frame_ + kCrowdedFrames;
        Clear();
    }
}

}  // namespace twofold
