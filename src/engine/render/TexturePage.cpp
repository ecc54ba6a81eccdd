#include "engine/render/TexturePage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"

namespace twofold {
namespace {

constexpr int kFirstSide = 2048;
constexpr int kLargestSide = 4096;
// Filling up again this soon means that what is on screen does not fit.
constexpr int kCrowdedFrames = 120;
constexpr float kGlyphStepsPerPixel = 8;
constexpr float kLargestGlyph = 1000;

std::uint64_t GlyphSteps(float pixels) {
    return static_cast<std::uint64_t>(std::clamp(pixels, 0.0f, kLargestGlyph) * kGlyphStepsPerPixel + 0.5f);
}

int LargestSide(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.max_texture_width > 0 ? std::min(kLargestSide, info.max_texture_width) : kLargestSide;
}

}  // namespace

TexturePage::TexturePage(SDL_Renderer* renderer, QuadBatch& batch)
    : renderer_(renderer), batch_(batch), size_(kFirstSide, kFirstSide), framesSinceFull_(kCrowdedFrames) {
    Reset();
}

TexturePage::~TexturePage() {
    SDL_DestroyTexture(texture_);
}

void TexturePage::Reset() {
    SDL_Texture* fresh =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size_.x, size_.y);
    if (!fresh) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(fresh, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(fresh, SDL_ScaleModeLinear);
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = fresh;
    batch_.SetTexture(texture_);
    Clear();
}

void TexturePage::Clear() {
    packer_ = RectPacker(size_);
    sprites_.clear();
    glyphs_.clear();
    const Rect white = Store(Bitmap(2, 2, {255, 255, 255, 255})).uv;
    white_ = (white.min + white.max) * 0.5f;
}

PageRegion TexturePage::SpriteRegion(const Sprite& sprite, int width, int height, bool grey) {
    const std::uint64_t key =
        std::uint64_t{sprite.Id()} << 32 | static_cast<std::uint64_t>(width << 16 | height << 1 | (grey ? 1 : 0));
    if (const auto known = sprites_.find(key); known != sprites_.end()) return known->second;

    Bitmap picture = sprite.Rasterize(width, height);
    if (grey) picture.MakeGrey();
    picture.SpreadColorOutward();
    const PageRegion region = Store(picture);
    return sprites_[key] = region;
}

PageRegion TexturePage::GlyphRegion(Glyph glyph, float size, float outline, int shift) {
    const std::uint64_t sizeSteps = GlyphSteps(size);
    const std::uint64_t outlineSteps = GlyphSteps(outline);
    const std::uint64_t key = sizeSteps << 48 | outlineSteps << 32 | std::uint64_t{glyph.index} << 16 |
                              std::uint64_t{glyph.face} << 8 | static_cast<std::uint64_t>(shift);
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

    const GlyphPicture picture = Font::Shared().Draw(glyph, static_cast<float>(sizeSteps) / kGlyphStepsPerPixel,
                                                     static_cast<float>(outlineSteps) / kGlyphStepsPerPixel,
                                                     static_cast<float>(shift) / kGlyphShifts);
    PageRegion region = Store(picture.bitmap);
    region.offset = Vec2(picture.left, picture.top - picture.bitmap.Height());
    return glyphs_[key] = region;
}

PageRegion TexturePage::Store(const Bitmap& picture) {
    if (picture.Empty() || std::max(picture.Width(), picture.Height()) > kLargestPicture) return {};
    // The repeated edge is all that filtering can reach: no neighbour bleeds in, and tiles join without a seam.
    const Bitmap padded = picture.WithRepeatedEdge();
    const Cell size(padded.Width(), padded.Height());
    std::optional<Cell> place = packer_.Reserve(size);
    if (!place) {
        MakeRoom();
        place = packer_.Reserve(size);
    }
    const SDL_Rect target{place.value().x, place.value().y, padded.Width(), padded.Height()};
    SDL_UpdateTexture(texture_, &target, padded.Data(), padded.Pitch());
    ++picturesDrawn_;

    PageRegion region;
    region.size = Vec2(picture.Width(), picture.Height());
    region.uv.min = Vec2(target.x + 1, target.y + 1 + picture.Height()) / Vec2(size_);
    region.uv.max = Vec2(target.x + 1 + picture.Width(), target.y + 1) / Vec2(size_);
    return region;
}

void TexturePage::MakeRoom() {
    batch_.Flush();
    int& shorterSide = size_.y < size_.x ? size_.y : size_.x;
    if (framesSinceFull_ < kCrowdedFrames && shorterSide * 2 <= LargestSide(renderer_)) {
        shorterSide *= 2;
        framesSinceFull_ = kCrowdedFrames;
        Reset();
    } else {
        framesSinceFull_ = 0;
        Clear();
    }
}

}  // namespace twofold
