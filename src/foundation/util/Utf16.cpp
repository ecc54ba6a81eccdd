#include "foundation/util/Utf16.h"

#include <array>

#include "engine/core/Utf8.h"

namespace twofold {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
// The smallest code point that needs a UTF-8 sequence of each length.
constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, kFirstPaired};

bool IsSurrogate(char32_t unit) {
    return unit >= kHighSurrogates && unit < kSurrogatesEnd;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= kLowSurrogates && unit < kSurrogatesEnd;
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    size_t length = 0;
    const char32_t codePoint = DecodeUtf8(text, length);
    text.remove_prefix(length);
    const bool valid = codePoint >= kSmallestOfLength[length] && codePoint <= kLastCodePoint && !IsSurrogate(codePoint);
    return valid ? codePoint : kReplacement;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    size_t length = kSmallestOfLength.size() - 1;
    while (codePoint < kSmallestOfLength[length]) --length;
    const unsigned leadBits = length == 1 ? 0 : 0xFF00u >> length;
    text += static_cast<char>(leadBits | codePoint >> 6 * (length - 1));
    while (--length > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * (length - 1) & 0x3F));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        if (codePoint < kFirstPaired) {
            units += static_cast<char16_t>(codePoint);
        } else {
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
            const bool paired = !IsLowSurrogate(codePoint) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]);
            codePoint = paired ? kFirstPaired + ((codePoint - kHighSurrogates) << 10) + (units[++i] - kLowSurrogates)
                               : kReplacement;
        }
        AppendUtf8(text, codePoint);
    }
    return text;
}

}  // namespace twofold
