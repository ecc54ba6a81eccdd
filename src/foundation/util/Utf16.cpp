/*
 * Converts text between UTF-8 and UTF-16, one code point at a time. Code points from 0x10000 up
 * take two units, a high surrogate followed by a low one.
 */
#include "foundation/util/Utf16.h"

#include "engine/core/Utf8.h"

namespace twofold {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;

bool IsLowSurrogate(char32_t unit) {
    return IsSurrogate(unit) && unit >= kLowSurrogates;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        if (codePoint < kFirstPaired) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // The high unit carries the upper ten bits after subtracting 0x10000, the low unit the
            // lower ten, which the subtraction does not change. U+1F600 becomes D83D DE00.
            units += static_cast<char16_t>(kHighSurrogates + ((codePoint - kFirstPaired) >> 10));
            units += static_cast<char16_t>(kLowSurrogates + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        if (IsSurrogate(codePoint)) {
            // Only a high unit directly followed by a low one makes a pair. Otherwise just this
            // unit is replaced, and the next is read afresh.
            const bool paired = !IsLowSurrogate(codePoint) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]);
            // The increment consumes the low unit, and happens only for a pair.
            codePoint = paired ? kFirstPaired + ((codePoint - kHighSurrogates) << 10) + (units[++i] - kLowSurrogates)
                               : kReplacementCharacter;
        }
        AppendUtf8(text, codePoint);
    }
    return text;
}

}  // namespace twofold
