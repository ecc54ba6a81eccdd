#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>

namespace twofold {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (Trim(text).empty()) return pieces;
    while (true) {
        const size_t end = text.find(separator);
        pieces.push_back(Trim(text.substr(0, end)));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (text = Trim(text); !text.empty();) {
        const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
        numbers.push_back(number);
        text = Trim(text.substr(word.size()));
    }
    return numbers;
}

}  // namespace twofold
