#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace twofold {

// Stands in for whatever is not a character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Whether the number is one of those that UTF-16 uses in pairs, and so no character by itself.
constexpr bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xE000;
}

// Reads the character that starts at `position` and moves past it. A broken sequence gives U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& position);

// Removes the first character from a text that is not empty, and returns it. An overlong sequence, a surrogate or a
// number beyond Unicode gives U+FFFD too.
char32_t TakeCodePoint(std::string_view& text);

void AppendUtf8(std::string& text, char32_t codePoint);

}  // namespace twofold
