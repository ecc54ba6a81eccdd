#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Font.h"

namespace twofold {

// How a text is set into its box. All lengths are in the box's units.
struct TextFormat {
    float fontSize = 36;
    // A text that must shrink below this counts as overflowing.
    float minFontSize = 36;
    // The outline's thickness in ems, for which room is left at both ends of a line.
    float outline = 0;
    float lineHeight = 1.2f;  // in ems
    Vec2 align{0.5f, 0.5f};   // (0, 0) is bottom left, (1, 1) top right
    bool wrap = true;
    bool shrink = true;

    bool operator==(const TextFormat&) const = default;
};

// One character of a laid-out text.
struct Letter {
    char32_t character = 0;
    Glyph glyph;
    float advance = 0;       // in ems, kerned against the next letter
    std::size_t offset = 0;  // of its first byte in the text
    Vec2 pen{0, 0};          // on the baseline, from the box's bottom left corner
    bool visible = false;
    bool mayStartLine = false;
};

// Sets a UTF-8 text into a box: wraps it between words or Chinese characters, then shrinks it until it fits.
// It knows nothing of pixels, so the result is the same in every window. A box side of 0 sets no limit.
class TextLayout {
public:
    void SetText(std::string_view text);
    void Arrange(const TextFormat& format, Vec2 box);
    // The box that the text needs at its full size when its lines may be `width` long.
    Vec2 Measure(const TextFormat& format, float width) const;

    // Changes with each new text or arrangement.
    std::uint64_t Arrangement() const { return arrangement_; }
    // These describe the last arrangement.
    const std::vector<Letter>& Letters() const { return letters_; }
    float FontSize() const { return fontSize_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    bool Overflows() const { return overflows_; }
    // Encloses all that is drawn.
    const Rect& Bounds() const { return bounds_; }
    // The middle of a caret that stands before the byte at `offset`.
    Vec2 CaretPosition(std::size_t offset) const;
    // The byte offset of the caret position nearest to the point.
    std::size_t OffsetAt(Vec2 point) const;

private:
    struct Line {
        std::size_t begin = 0, end = 0;  // in letters
        float width = 0;                 // in ems, without trailing blanks
        bool splitsWord = false;
        Vec2 start{0, 0}, finish{0, 0};  // of its baseline
    };

    Line TakeLine(std::size_t begin, float limit) const;
    void BreakLines(const TextFormat& format, float fontSize, float width, std::vector<Line>& lines) const;
    bool TryFontSize(const TextFormat& format, float fontSize, Vec2 box, bool maySplitWords);
    bool ShrinkToFit(const TextFormat& format, float from, float to, Vec2 box, bool maySplitWords);
    void PlaceLetters(const TextFormat& format, Vec2 box);

    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    std::uint64_t arrangement_ = 0;
    std::size_t byteCount_ = 0;
    float fontSize_ = 0;
    bool overflows_ = false;
    Rect bounds_;
};

}  // namespace twofold
