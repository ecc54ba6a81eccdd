/*
 * Cuts, rewrites and reads plain text. Trim and Split return views into the caller's characters,
 * valid only while that text lives, whereas ReplaceAll and ToLowerAscii return strings of their
 * own. ParseNumbers steps through its words with Trim.
 */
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
    // A blank text has no pieces, yet blanks between separators count: "a,,b" gives "a", "" and
    // "b".
    if (Trim(text).empty()) return pieces;
    while (true) {
        const size_t end = text.find(separator);
        pieces.push_back(Trim(text.substr(0, end)));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a `to` that contains `from` cannot loop: "a"
    // to "aa" turns "aba" into "aabaa".
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ToLowerAscii(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lowered;
}

std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (text = Trim(text); !text.empty();) {
        const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be used up, which refuses "1.5x"; from_chars also accepts "inf" and
        // "nan".
        if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
        numbers.push_back(number);
        text = Trim(text.substr(word.size()));
    }
    return numbers;
}

}  // namespace twofold
