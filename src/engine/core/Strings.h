#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace twofold {

std::string_view Trim(std::string_view text);

// The trimmed pieces between separators; none for a blank text.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Reads finite numbers separated by blanks; nothing when anything else is in the text.
std::optional<std::vector<float>> ParseNumbers(std::string_view text);

}  // namespace twofold
