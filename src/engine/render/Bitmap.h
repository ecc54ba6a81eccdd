#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace twofold {

// One pixel as bytes in memory order, its colour not multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    Pixel Grey() const {
        const auto brightness = static_cast<std::uint8_t>((77 * r + 150 * g + 29 * b) / 256);
        return {brightness, brightness, brightness, a};
    }
    bool operator==(const Pixel&) const = default;
};

inline Pixel ToPixel(const Color& color) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(value >= 1 ? 255 : value > 0 ? value * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// A picture in main memory, its rows running from the top down.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Reads PNG or JPEG bytes. Throws std::runtime_error when they are neither, or damaged.
    static Bitmap Decode(std::string_view bytes);
    // Draws an SVG document at the size its root states.
    static Bitmap FromSvg(std::string_view document);
    // Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::string& path) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    int Pitch() const { return width_ * static_cast<int>(sizeof(Pixel)); }
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }
    Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    // Each new pixel is the average of the area it covers, so hard edges stay hard when enlarged.
    Bitmap Resized(int width, int height) const;
    // A copy that is one pixel larger on every side, the outermost pixels repeated.
    Bitmap WithRepeatedEdge() const;
    void MakeGrey();
    // Gives invisible pixels a visible neighbour's colour, or filtering would blend in their black.
    void SpreadColorOutward();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace twofold
