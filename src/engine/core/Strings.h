#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace twofold {

std::string_view Trim(std::string_view text);

// The trimmed pieces between separators; none for a blank text.
std::vector<std::string_view> Split(std::string_view text, char separator);

// What stands before the first separator and what follows it; without one, the whole text and nothing.
inline std::pair<std::string_view, std::string_view> SplitAtFirst(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? std::string_view{} : text.substr(at + 1)};
}

// The text with every occurrence of `from`, which is not empty, turned into `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Lowers the letters A to Z and leaves every other character alone.
std::string ToLowerAscii(std::string_view text);

// Reads finite numbers separated by blanks; nothing when anything else is in the text.
std::optional<std::vector<float>> ParseNumbers(std::string_view text);

}  // namespace twofold
