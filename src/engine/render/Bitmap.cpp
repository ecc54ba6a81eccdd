/*
 * Turns PNG, JPEG and SVG data into RGBA pixels, writes them back as PNG, and reworks them in
 * memory. Both ways of reading go through Open and TakeSurface, which throw rather than hand on an
 * empty picture. Resizing leaves the work on each new pixel to Average. The colour steps rely on
 * alpha staying apart from colour, so a pixel with alpha 0 can still carry a colour.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace twofold {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using OwnedStream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the bytes in place, so they must outlive it. SDL gives null for a length of
// zero, which ends in the exception.
OwnedStream Open(std::string_view bytes) {
    OwnedStream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) throw std::runtime_error("the picture is empty");
    return stream;
}

// Takes ownership of the surface. Null is allowed, so a failed decoder call can be passed straight
// in and ends in the exception with SDL's message.
Bitmap TakeSurface(SDL_Surface* decoded) {
    const OwnedSurface source(decoded, SDL_FreeSurface);
    const OwnedSurface rgba(source ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                            SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(std::string("the picture cannot be read: ") + SDL_GetError());
    Bitmap bitmap(rgba->w, rgba->h);
    if (bitmap.Empty()) throw std::runtime_error("the picture is empty");
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so the pitch, not the width, leads to the next one; a Bitmap has
        // no padding, hence the copy row by row.
        const char* row = static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&bitmap.At(0, y), row, static_cast<std::size_t>(bitmap.Pitch()));
    }
    return bitmap;
}

// How much of the pixel at `index` lies between `from` and `to`.
float Overlap(int index, float from, float to) {
    // Pixel 2 between 2.5 and 4 gives 3 - 2.5 = 0.5. A pixel outside the range would give a
    // negative result, so callers pass only pixels that the range reaches.
    return std::min(to, static_cast<float>(index + 1)) - std::max(from, static_cast<float>(index));
}

// Colours are weighted by alpha as well as area, so invisible pixels do not darken an edge. Opaque
// red beside clear black, averaged as one area, stays red 255 with alpha 128.
Pixel Average(const Bitmap& source, float left, float top, float right, float bottom) {
    float red = 0, green = 0, blue = 0, alpha = 0;
    // Rounding in the float steps can put the right or bottom edge slightly past the picture, so
    // the end is capped.
    const int endX = std::min(source.Width(), static_cast<int>(std::ceil(right)));
    const int endY = std::min(source.Height(), static_cast<int>(std::ceil(bottom)));
    for (int y = static_cast<int>(top); y < endY; ++y) {
        for (int x = static_cast<int>(left); x < endX; ++x) {
            const Pixel pixel = source.At(x, y);
            const float weight = Overlap(x, left, right) * Overlap(y, top, bottom) * pixel.a;
            red += weight * pixel.r;
            green += weight * pixel.g;
            blue += weight * pixel.b;
            alpha += weight;
        }
    }
    // Nothing visible lies in the area, and the divisions below need a weight above zero.
    if (alpha <= 0) return {};
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f)); };
    return {byte(red / alpha), byte(green / alpha), byte(blue / alpha),
            byte(alpha / ((right - left) * (bottom - top)))};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const OwnedStream stream = Open(bytes);
    // Both checks put the stream back where it was, so the next check or the loader starts at the
    // first byte.
    if (IMG_isPNG(stream.get())) return TakeSurface(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return TakeSurface(IMG_LoadJPG_RW(stream.get()));
    throw std::runtime_error("the picture is neither a PNG nor a JPEG");
}

Bitmap Bitmap::FromSvg(std::string_view document) {
    // The temporary stream lives until the whole expression is done, thus past the loading.
    return TakeSurface(IMG_LoadSVG_RW(Open(document).get()));
}

void Bitmap::SavePng(const std::string& path) const {
    // SDL wants writable pixels even though saving only reads them.
    const OwnedSurface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), width_, height_, 32, Pitch(),
                                                               SDL_PIXELFORMAT_RGBA32),
                            SDL_FreeSurface);
    // The surface only borrows this bitmap's pixels, so freeing it leaves them alone.
    if (!view || IMG_SavePNG(view.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap result(width, height);
    // Source pixels per new pixel: 4 wide to 2 gives 2, so new pixel 1 averages columns 2 and 3.
    // From 2 to 4 it is 0.5, and each new pixel lies within one old one.
    const float stepX = static_cast<float>(width_) / static_cast<float>(width);
    const float stepY = static_cast<float>(height_) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        const float top = static_cast<float>(y) * stepY;
        for (int x = 0; x < width; ++x) {
            const float left = static_cast<float>(x) * stepX;
            result.At(x, y) = Average(*this, left, top, left + stepX, top + stepY);
        }
    }
    return result;
}

Bitmap Bitmap::WithRepeatedEdge() const {
    Bitmap result(width_ + 2, height_ + 2);
    for (int y = 0; y < result.height_; ++y) {
        // With a height of 3, the five new rows come from rows 0, 0, 1, 2 and 2. The picture needs
        // at least one pixel.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, height_ - 1));
        result.At(0, y) = row[0];
        std::copy_n(row, width_, &result.At(1, y));
        result.At(width_ + 1, y) = row[width_ - 1];
    }
    return result;
}

void Bitmap::MakeGrey() {
    for (Pixel& pixel : pixels_) pixel = pixel.Grey();
}

void Bitmap::SpreadColorOutward() {
    // Whether a column has any colour in the rows around this one, from the column left of the picture on.
    std::vector<std::uint8_t> inked(width_ + 2);
    for (int y = 0; y < height_; ++y) {
        const Pixel* const rows[] = {&At(0, std::max(y - 1, 0)), &At(0, y), &At(0, std::min(y + 1, height_ - 1))};
        for (int x = 0; x < width_; ++x) inked[x + 1] = rows[0][x].a | rows[1][x].a | rows[2][x].a;
        for (int x = 0; x < width_; ++x) {
            // The entry for column x is at x + 1, so these three cover its left neighbour, itself
            // and its right one. The spare entries at both ends stay 0 and save a bounds check.
            if (rows[1][x].a != 0 || (inked[x] | inked[x + 1] | inked[x + 2]) == 0) continue;
            Pixel strongest;
            for (const Pixel* row : rows) {
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width_ - 1); ++nearX) {
                    if (row[nearX].a > strongest.a) strongest = row[nearX];
                }
            }
            // Alpha stays 0, so a pixel filled here never serves as a source for later ones, and
            // the colour spreads by just one pixel although the work is done in place.
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

}  // namespace twofold
