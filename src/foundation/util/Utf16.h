#pragma once

#include <string>
#include <string_view>

namespace twofold {

// Texts are UTF-8 throughout the program, but JSON escapes, cache file names and length limits count in UTF-16
// code units. Malformed input becomes U+FFFD in either direction.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

}  // namespace twofold
