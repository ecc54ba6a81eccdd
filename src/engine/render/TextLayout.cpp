/*
 * Breaks text into lines, finds a font size at which they fit a box, and gives each letter its pen
 * position. SetText turns UTF-8 into letters with advances in ems, which hold for every font size,
 * so Arrange can run again for another box without it. Arrange breaks the lines anew for each size
 * it tries, then places the letters of the last try. The caret methods read those positions, so
 * they need an Arrange after each SetText.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Utf8.h"

namespace twofold {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Capitals are centred on the line, which looks centred for digits and Chinese too. In ems.
constexpr float kBaselineBelowMiddle = 0.35f;
// Forgives the rounding in a box that was sized from a measurement. In ems.
constexpr float kSlack = 0.01f;
constexpr float kShrinkStep = 0.95f;
// An overflowing text still shrinks to this share of its size, since tiny beats spilt.
constexpr float kLastResortShare = 0.35f;

constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）》〉」』】〕”’…—～％·,.!?:;)]}%";
constexpr std::u32string_view kNeverEndsLine = U"（《〈「『【〔“‘([{+";

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\u3000';
}

bool IsChinese(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Blanks stay at the end of the line before them, so no wrapped line begins with one.
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    if (!IsChinese(before) && !IsChinese(after)) return false;
    return kNeverStartsLine.find(after) == std::u32string_view::npos &&
           kNeverEndsLine.find(before) == std::u32string_view::npos;
}

Letter MakeLetter(char32_t character, std::size_t offset) {
    Letter letter;
    letter.character = character == U'\r' ? U'\n' : character == U'\t' ? U' ' : character;
    letter.offset = offset;
    if (letter.character < U' ') return letter;
    letter.glyph = Font::Shared().Find(letter.character);
    letter.advance = letter.glyph.advance;
    letter.visible = !IsBlank(letter.character);
    return letter;
}

// The room for letters on a line of the given width, in ems.
float LineRoom(const TextFormat& format, float fontSize, float width) {
    // A width of 200 at size 20 with an outline of 0.05 leaves 10 - 0.1 + 0.01 = 9.91 ems; a width
    // of 0 means no limit.
    return width > 0 ? width / fontSize - 2 * format.outline + kSlack : kUnlimited;
}

}  // namespace

void TextLayout::SetText(std::string_view text) {
    ++arrangement_;
    letters_.clear();
    lines_.clear();
    byteCount_ = text.size();
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t offset = next;
        const char32_t character = DecodeUtf8(text, next);
        // The \r before it already became the line break, so \r\n counts once.
        if (character == U'\n' && offset > 0 && text[offset - 1] == '\r') continue;
        Letter letter = MakeLetter(character, offset);
        if (!letters_.empty()) {
            Letter& previous = letters_.back();
            letter.mayStartLine = MayBreakBetween(previous.character, letter.character);
            if (previous.visible && letter.visible) {
                // The kerning goes into the earlier letter's advance, so measuring and placing
                // need only add up advances.
                previous.advance += Font::Shared().Kerning(previous.character, letter.character);
            }
        }
        letters_.push_back(letter);
    }
}

TextLayout::Line TextLayout::TakeLine(std::size_t begin, float limit) const {
    Line line{.begin = begin, .end = begin};
    Line atLastBreak = line;
    float pen = 0;
    while (line.end < letters_.size()) {
        const Letter& letter = letters_[line.end];
        // Saved before the letter is added, so that line would end just in front of it.
        if (letter.mayStartLine) atLastBreak = line;
        // Blanks may overrun the limit, and the first letter is taken however wide it is, since an
        // empty line would make BreakLines loop forever.
        if (letter.visible && pen + letter.advance > limit && line.end > begin) {
            // With advances of 1 and a limit of 4, "ab cd" overflows at d and goes back to the
            // break before c, leaving a width of 2 without the blank.
            if (atLastBreak.end > begin) return atLastBreak;
            line.splitsWord = true;
            return line;
        }
        ++line.end;
        if (letter.character == U'\n') break;
        pen += letter.advance;
        if (letter.visible) line.width = pen;
    }
    return line;
}

void TextLayout::BreakLines(const TextFormat& format, float fontSize, float width, std::vector<Line>& lines) const {
    const float limit = format.wrap ? LineRoom(format, fontSize, width) : kUnlimited;
    // Even empty text gets one empty line, so back() is valid.
    lines.assign(1, TakeLine(0, limit));
    while (lines.back().end < letters_.size()) lines.push_back(TakeLine(lines.back().end, limit));
}

Vec2 TextLayout::Measure(const TextFormat& format, float width) const {
    if (letters_.empty()) return {0, 0};
    std::vector<Line> lines;
    BreakLines(format, format.fontSize, width, lines);
    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    return Vec2(widest + 2 * format.outline, static_cast<float>(lines.size()) * format.lineHeight) * format.fontSize;
}

bool TextLayout::TryFontSize(const TextFormat& format, float fontSize, Vec2 box, bool maySplitWords) {
    // Size and lines stay as set even when the try fails; Arrange relies on the last try.
    fontSize_ = fontSize;
    BreakLines(format, fontSize, box.x, lines_);
    // The leading above the first line and below the last may stick out: nothing is drawn there.
    const float height = static_cast<float>(lines_.size() - 1) * format.lineHeight + 1;
    // Three lines at a line height of 1.25 need 2 * 1.25 + 1 = 3.5 ems.
    if (box.y > 0 && height > box.y / fontSize + kSlack) return false;
    const float room = LineRoom(format, fontSize, box.x);
    return std::ranges::all_of(
        lines_, [&](const Line& line) { return line.width <= room && (maySplitWords || !line.splitsWord); });
}

bool TextLayout::ShrinkToFit(const TextFormat& format, float from, float to, Vec2 box, bool maySplitWords) {
    // Whole sizes let labels that shrank alike share their glyph pictures.
    for (float size = from; size > to; size = std::floor(size * kShrinkStep)) {
        if (TryFontSize(format, size, box, maySplitWords)) return true;
    }
    // The steps may jump past the lower end, so it gets its own try.
    return TryFontSize(format, to, box, maySplitWords);
}

void TextLayout::Arrange(const TextFormat& format, Vec2 box) {
    ++arrangement_;
    const float full = std::max(format.fontSize, 1.0f);
    const float smallest = format.shrink ? std::clamp(format.minFontSize, 1.0f, full) : full;
    // Words may be split only once no size down to the smallest fits without it.
    const bool fits = ShrinkToFit(format, full, smallest, box, false) || TryFontSize(format, smallest, box, true);
    overflows_ = !fits && !letters_.empty();
    if (overflows_ && format.shrink) {
        // For a full size of 30 the last resort ends at 11, which is 10.5 rounded up; overflows_
        // stays set even if a size fits now.
        ShrinkToFit(format, smallest, std::min(smallest, std::ceil(full * kLastResortShare)), box, true);
    }
    PlaceLetters(format, box);
}

void TextLayout::PlaceLetters(const TextFormat& format, Vec2 box) {
    const float step = format.lineHeight * fontSize_;
    const float inset = format.outline * fontSize_;
    const float height = step * static_cast<float>(lines_.size());
    const float bottom = (box.y - height) * format.align.y;
    // y grows upwards, so the first line is the highest. One line of step 24 at size 20, centred
    // in a height of 100, has its bottom at 38 and its baseline at 43.
    float baseline = bottom + height - step / 2 - kBaselineBelowMiddle * fontSize_;
    float left = kUnlimited, right = -kUnlimited;
    for (Line& line : lines_) {
        // line.width leaves out trailing blanks, so they do not shift the alignment, though finish
        // runs past them.
        line.start = {inset + (box.x - 2 * inset - line.width * fontSize_) * format.align.x, baseline};
        line.finish = line.start;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            letters_[i].pen = line.finish;
            line.finish.x += letters_[i].advance * fontSize_;
        }
        left = std::min(left, line.start.x);
        right = std::max(right, line.finish.x);
        baseline -= step;
    }
    // Stacked accents and the outline reach beyond the lines.
    const Vec2 margin(inset + fontSize_ / 2);
    bounds_ = {Vec2(left, bottom) - margin, Vec2(right, bottom + height) + margin};
}

Vec2 TextLayout::CaretPosition(std::size_t offset) const {
    if (lines_.empty()) return {0, 0};
    // Offsets ascend; one inside a character of several bytes finds the next letter.
    const auto letter = std::ranges::lower_bound(letters_, offset, {}, &Letter::offset);
    const Vec2 pen = letter == letters_.end() ? lines_.back().finish : letter->pen;
    return pen + Vec2(0, kBaselineBelowMiddle * fontSize_);
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    if (lines_.empty()) return 0;
    const float baseline = point.y - kBaselineBelowMiddle * fontSize_;
    const Line line = std::ranges::min(lines_, {}, [&](const Line& l) { return std::abs(l.start.y - baseline); });
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const Letter& letter = letters_[i];
        // The left half of a letter gives the place before it, the right half the place after. A
        // line break is not passed, so the caret stays on this line.
        if (letter.character == U'\n' || point.x < letter.pen.x + letter.advance * fontSize_ / 2) return letter.offset;
    }
    // The end of a wrapped line has the same offset as the start of the next.
    return line.end < letters_.size() ? letters_[line.end].offset : byteCount_;
}

}  // namespace twofold
