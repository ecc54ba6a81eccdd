#include "foundation/localization/ParseValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Strings.h"

namespace twofold {
namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (Take(text, "+") && text.starts_with('-')) return std::nullopt;
    Integer value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

// An unsigned number without its group separators and with "." for its decimal separator.
std::optional<std::string> Normalized(std::string_view text, const Culture& culture) {
    std::string plain;
    bool inWholePart = true;
    while (!text.empty()) {
        if (inWholePart && !plain.empty() && Take(text, culture.GroupSeparator)) continue;
        if (Take(text, culture.DecimalSeparator)) {
            plain += '.';
        } else if (IsDigit(text.front()) || (!plain.empty() && text.find_first_of("eE+-") == 0)) {
            plain += text.front();
            text.remove_prefix(1);
        } else {
            return std::nullopt;
        }
        inWholePart = inWholePart && IsDigit(plain.back());
    }
    return plain;
}

// For a number outside a floating type's range: whether it is too small rather than too large.
bool IsTiny(std::string_view plain) {
    const size_t marker = std::min(plain.find_first_of("eE"), plain.size());
    const std::string_view exponentText = plain.substr(std::min(marker + 1, plain.size()));
    const std::optional<int> exponent = exponentText.empty() ? 0 : ParseInt(exponentText);
    if (!exponent) return exponentText.starts_with('-');
    const auto point = static_cast<int64_t>(std::min(plain.find('.'), marker));
    return point - static_cast<int64_t>(plain.find_first_not_of("0.")) + *exponent < 0;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text, const Culture& culture) {
    text = Trim(text);
    if (text == "NaN") return std::numeric_limits<Real>::quiet_NaN();
    const bool negative = Take(text, "-");
    if (!negative) Take(text, "+");

    Real value = std::numeric_limits<Real>::infinity();
    if (text != "Infinity") {
        const auto plain = Normalized(text, culture);
        if (!plain) return std::nullopt;
        const char* last = plain->data() + plain->size();
        const auto [end, error] = std::from_chars(plain->data(), last, value);
        if (error == std::errc::invalid_argument || end != last) return std::nullopt;
        if (error == std::errc::result_out_of_range) {
            if (!IsTiny(*plain)) return std::nullopt;
            value = 0;
        }
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLowerAscii(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}
std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseInteger<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
    return ParseReal<float>(text, culture);
}
std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
    return ParseReal<double>(text, culture);
}

}  // namespace twofold
