#include "support/scenarios/Ink.h"

#include <glm/common.hpp>

#include <map>
#include <tuple>

#include "engine/render/Font.h"
#include "engine/ui/Text.h"

namespace twofold {
namespace {

// Glyphs are drawn at this many pixels a canvas unit, finer than any screen shows them.
constexpr float kPixelsPerUnit = 2;
// Pixels fainter than this are taken for none.
constexpr int kFaintest = 16;
// Of an em, from the baseline.
constexpr float kBelowBaseline = 0.2f;
constexpr float kCapitalHeight = 0.75f;

std::optional<Rect> Grow(const std::optional<Rect>& box, const Rect& more) {
    return box ? Rect{glm::min(box->min, more.min), glm::max(box->max, more.max)} : more;
}

// Around the inked pixels of a glyph, in pixels from its pen, y up; none for a blank.
std::optional<Rect> GlyphInk(Glyph glyph, float size, float outline) {
    using Key = std::tuple<std::uint16_t, std::uint16_t, float, float>;
    static std::map<Key, std::optional<Rect>> known;
    const Key key{glyph.face, glyph.index, size, outline};
    if (const auto found = known.find(key); found != known.end()) return found->second;
    const GlyphPicture picture = Font::Shared().Draw(glyph, size, outline, 0);
    std::optional<Rect> ink;
    for (int row = 0; row < picture.bitmap.Height(); ++row) {
        for (int column = 0; column < picture.bitmap.Width(); ++column) {
            if (picture.bitmap.At(column, row).a < kFaintest) continue;
            const Vec2 corner(static_cast<float>(picture.left + column), static_cast<float>(picture.top - row));
            ink = Grow(ink, {corner - Vec2(0, 1), corner + Vec2(1, 0)});
        }
    }
    return known[key] = ink;
}

// From the label's own box, in its node's units, to the canvas.
Rect ToCanvas(const Text& label, const Rect& inBox) {
    const Node& node = *label.GetNode();
    const Vec2 corner = node.LocalRect().min;
    return node.WorldTransform().Apply(Rect{inBox.min + corner, inBox.max + corner});
}

}  // namespace

std::optional<Rect> InkOf(const Text& label) {
    if (label.GetText().empty()) return std::nullopt;
    const TextLayout& layout = label.Layout();
    const float size = layout.FontSize() * kPixelsPerUnit;
    std::optional<Rect> box;
    for (const Letter& letter : layout.Letters()) {
        if (!letter.visible) continue;
        if (const auto ink = GlyphInk(letter.glyph, size, label.OutlineInEms() * size)) {
            box = Grow(box, {letter.pen + ink->min / kPixelsPerUnit, letter.pen + ink->max / kPixelsPerUnit});
        }
    }
    if (!box) return std::nullopt;
    return ToCanvas(label, *box);
}

std::optional<Rect> LettersOf(const Text& label) {
    if (label.GetText().empty()) return std::nullopt;
    const TextLayout& layout = label.Layout();
    const float size = layout.FontSize();
    std::optional<Rect> box;
    for (const Letter& letter : layout.Letters()) {
        if (!letter.visible) continue;
        box = Grow(box, {letter.pen - Vec2(0, kBelowBaseline * size),
                         letter.pen + Vec2(letter.advance * size, kCapitalHeight * size)});
    }
    if (!box) return std::nullopt;
    return ToCanvas(label, *box);
}

}  // namespace twofold
