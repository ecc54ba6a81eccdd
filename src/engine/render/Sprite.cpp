/*
 * Turns SVG files and decoded images into sprites that can be rasterized at a requested size.
 * Parse checks the document, reads its size, borders and pivot, and writes it back as text without
 * the opening "<svg" and its size; Rasterize puts a new size in front of that text for each
 * request. A sprite made from pixels has no such text and is resized instead.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/assets/ReadValue.h"

namespace twofold {
namespace {

// The rasteriser passes over whatever else it meets, which would leave a hole in the picture without a word.
constexpr std::array<std::string_view, 15> kKnownTags{
    "g",    "path", "rect",           "circle",         "ellipse", "line",  "polyline", "polygon",
    "defs", "stop", "linearGradient", "radialGradient", "style",   "title", "desc"};

// Writes the rest of an element whose "<tag" has been written.
void WriteTail(const Element& element, std::string& out) {
    for (const Attribute& attribute : element.attributes) {
        out.append(" ").append(attribute.name).append("=\"").append(attribute.value).append("\"");
    }
    out.append(">").append(element.text);
    for (const Element& child : element.children) {
        if (std::ranges::find(kKnownTags, child.tag) == kKnownTags.end()) {
            child.where.Fail("<" + child.tag + "> cannot be drawn; keep to shapes, paths and gradients");
        }
        // The argument is evaluated before the call, so the child's opening tag is in place when
        // its attributes follow.
        WriteTail(child, out.append("<").append(child.tag));
    }
    out.append("</").append(element.tag).append(">");
}

float ReadSide(const Element& root, std::string_view name) {
    root.Required(name);
    float length = 0;
    ReadValue(*root.Find(name), length);
    if (length <= 0) root.where.Fail(std::string(name) + " must be positive");
    return length;
}

Insets ReadBorders(const Attribute& slice, Vec2 size) {
    Insets borders;
    ReadValue(slice, borders);
    // Borders may meet but not overlap: in a width of 100, 60 and 40 pass, 60 and 41 fail.
    if (std::min({borders.left, borders.top, borders.right, borders.bottom}) < 0 ||
        borders.left + borders.right > size.x || borders.top + borders.bottom > size.y) {
        slice.where.Fail("the borders of data-slice do not fit in the picture");
    }
    return borders;
}

}  // namespace

Sprite::Sprite(std::string name) : name_(std::move(name)) {
    static std::uint32_t lastId = 0;
    id_ = ++lastId;
}

SpritePtr Sprite::Parse(const AssetFile& file) {
    Element root = Element::Parse(file);
    if (root.tag != "svg") root.where.Fail("a picture starts with <svg>");
    std::shared_ptr<Sprite> sprite(new Sprite(file.path));
    const Vec2 size = sprite->size_ = {ReadSide(root, "width"), ReadSide(root, "height")};
    if (const Attribute* slice = root.Find("data-slice")) sprite->borders_ = ReadBorders(*slice, size);
    if (const Attribute* pivot = root.Find("data-pivot")) {
        Vec2 fromTopLeft;
        ReadValue(*pivot, fromTopLeft);
        // The file measures the pivot from the top: (50, 20) in a 100 by 200 picture becomes (0.5,
        // 0.9).
        sprite->pivot_ = Vec2(fromTopLeft.x, size.y - fromTopLeft.y) / size;
    }

    // Stretched to a size given later, the drawing fills every pixel of it, which adjoining tiles need.
    if (!root.Find("viewBox")) root.Set({"viewBox", fmt::format("0 0 {} {}", size.x, size.y)});
    root.Set({"preserveAspectRatio", "none"});
    // Rasterize writes its own width and height, and an attribute given twice is not valid XML.
    std::erase_if(root.attributes, [](const Attribute& own) { return own.name == "width" || own.name == "height"; });
    WriteTail(root, sprite->svgTail_);
    return sprite;
}

SpritePtr Sprite::FromImageBytes(std::string name, std::string_view bytes) {
    return FromPixels(std::move(name), Bitmap::Decode(bytes));
}

SpritePtr Sprite::FromPixels(std::string name, Bitmap pixels) {
    // Rasterize takes empty pixels as the sign of an SVG sprite, so an image must have some.
    if (pixels.Empty()) throw std::invalid_argument("the picture " + name + " has no pixels");
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(name)));
    sprite->size_ = Vec2(pixels.Width(), pixels.Height());
    sprite->pixels_ = std::move(pixels);
    return sprite;
}

Rect Sprite::Bounds(float pixelsPerUnit) const {
    const Vec2 size = size_ / pixelsPerUnit;
    // At 128 pixels per unit, 256 by 128 pixels with a centred pivot reach from (-1, -0.5) to (1,
    // 0.5).
    return {-pivot_ * size, (1.0f - pivot_) * size};
}

Bitmap Sprite::Rasterize(int width, int height) const {
    if (!pixels_.Empty()) return pixels_.Resized(width, height);
    return Bitmap::FromSvg(fmt::format(R"(<svg width="{}" height="{}"{})", width, height, svgTail_));
}

}  // namespace twofold
