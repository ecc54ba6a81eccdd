#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

std::string_view Trim(std::string_view text);

// The trimmed pieces between separators; none for a blank text.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The text with every occurrence of `from`, which is not empty, turned into `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Lowers the letters A to Z and leaves every other character alone.
std::string ToLowerAscii(std::string_view text);

// Reads finite numbers separated by blanks; nothing when anything else is in the text.
std::optional<std::vector<float>> ParseNumbers(std::string_view text);

}  // namespace twofold
