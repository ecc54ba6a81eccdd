#pragma once

#include <cstddef>
#include <string_view>

namespace twofold {

// Reads the character that starts at `position` and moves past it. A faulty sequence gives U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& position);

}  // namespace twofold
