/*
 * Converts between UTF-8 and code points. DecodeUtf8 checks only the shape of a sequence;
 * TakeCodePoint calls it and then refuses the values that a good shape can still carry.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>

namespace twofold {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
// The smallest code point that needs a sequence of each length.
constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;
    // Drops the length marker: for three bytes, 0x7F >> 3 leaves the low four bits.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so the next call starts on it.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text[position++] & 0x3F);
    }
    return character;
}

char32_t TakeCodePoint(std::string_view& text) {
    size_t length = 0;
    const char32_t codePoint = DecodeUtf8(text, length);
    text.remove_prefix(length);
    // The length is the bytes consumed: C0 80 gives 0 from two bytes, below 0x80, and is refused
    // as overlong.
    const bool valid = codePoint >= kSmallestOfLength[length] && codePoint <= kLastCodePoint && !IsSurrogate(codePoint);
    return valid ? codePoint : kReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    size_t length = kSmallestOfLength.size() - 1;
    while (codePoint < kSmallestOfLength[length]) --length;
    // For U+20AC the length is 3, and the cast keeps 0xE0 of 0x1FE0; with the top bits, 2, the
    // lead is 0xE2.
    const unsigned leadBits = length == 1 ? 0 : 0xFF00u >> length;
    text += static_cast<char>(leadBits | codePoint >> 6 * (length - 1));
    while (--length > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * (length - 1) & 0x3F));
}

}  // namespace twofold
