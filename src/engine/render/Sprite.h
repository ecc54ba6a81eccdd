#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

namespace twofold {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// A picture that can be drawn at any size: an SVG of the art folder, or pixels made while the game runs.
// It holds no texture, so it needs no window, and is shared by whoever shows it.
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    static constexpr AssetKind kKind{"art", ".svg"};
    static SpritePtr Parse(const AssetFile& file);
    // From PNG or JPEG bytes; throws std::runtime_error when they cannot be read.
    static SpritePtr FromImageBytes(std::string name, std::string_view bytes);
    static SpritePtr FromPixels(std::string name, Bitmap pixels);

    // The path it was loaded by, such as "ui/Panel".
    const std::string& Name() const { return name_; }
    // Tells it from every other sprite that there ever was.
    std::uint32_t Id() const { return id_; }
    Vec2 Size() const { return size_; }
    // The point that stands on a node's position, as a share of the size from the bottom left.
    Vec2 Pivot() const { return pivot_; }
    bool IsSliced() const { return borders_.left + borders_.top + borders_.right + borders_.bottom > 0; }
    // The borders of a nine-slice sprite, which keep their size when it is stretched.
    const Insets& Borders() const { return borders_; }
    // The rectangle it covers around its pivot when so many of its pixels make one unit.
    Rect Bounds(float pixelsPerUnit) const;

    Bitmap Rasterize(int width, int height) const;

private:
    explicit Sprite(std::string name);

    std::string name_;
    std::uint32_t id_;
    Vec2 size_{0, 0};
    Vec2 pivot_{0.5f, 0.5f};
    Insets borders_;
    std::string svgTail_;  // the document after "<svg", without its size
    Bitmap pixels_;
};

}  // namespace twofold
