// ToText: the number formats.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <mutex>
#include <set>
#include <type_traits>

#include "engine/core/Log.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/ParseValue.h"

namespace twofold {
namespace {

// Real numbers are cut to this many significant digits before any format applies, so 0.1f shows as
// 0.1 and not as 0.100000001.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The largest 64-bit integer has 19 digits, so General neither rounds an integer nor gives it an
// exponent unless the format asks for fewer digits.
constexpr int kIntegerDigits = 19;
// Enough significant digits to give any double back exactly.
constexpr int kExactDoubleDigits = 17;
// From here on a double rounded to 15 digits would read back beyond the largest one. No float comes that close to
// the largest float within 7 digits.
constexpr double kLargestRoundableDouble = 1.797693134862315e308;
constexpr int kDefaultDecimals = 2;
constexpr int kMaxPrecision = 99;
// 0.0001 is still written out, while 0.00001 becomes 1E-05.
constexpr int kSmallestPlainExponent = -4;
constexpr int kGroupSize = 3;
constexpr int kPercentShift = 2;

// A number as decimal digits, 0.<digits> x 10^point, without trailing zeros. Rounding these digits rather than
// the binary value makes 2.675 show as 2.68, as a reader expects.
struct Decimal {
    bool negative = false;
    std::string digits;
    // 123.45 is "12345" with point 3, and 0.00123 is "123" with point -2. Zero has no digits and
    // point 0.
    int point = 0;

    // Positions outside the digits read as zeros, so callers can pad on both sides without
    // checking.
    char DigitAt(int index) const {
        return index >= 0 && index < std::ssize(digits) ? digits[static_cast<size_t>(index)] : '0';
    }

    // The first dropped digit decides the rounding. A count of 0 can still round up, as when 0.7
    // becomes 1, while a negative count always leaves zero.
    void KeepDigits(int count) {
        const bool roundUp = DigitAt(count) >= '5';
        digits.resize(std::min(digits.size(), static_cast<size_t>(std::max(count, 0))));
        // Rounding up carries past trailing nines: "2996" cut to three digits loses its nines and
        // ends as "3". If only nines were left, as in "996" cut to two, the number becomes "1"
        // with the point one place higher.
        digits.erase(digits.find_last_not_of(roundUp ? '9' : '0') + 1);
        if (roundUp && digits.empty()) {
            digits = "1";
            ++point;
        } else if (roundUp) {
            ++digits.back();
        } else if (digits.empty()) {
            *this = {};
        }
    }
};

Decimal FromInteger(int64_t value) {
    // The sign is cut from the text instead of negating the value, which would overflow for the
    // smallest int64_t.
    Decimal number{.negative = value < 0, .digits = std::to_string(value).substr(value < 0 ? 1 : 0)};
    number.point = static_cast<int>(number.digits.size());
    // Removes only the trailing zeros: 1200 becomes "12" with point 4.
    number.KeepDigits(number.point);
    return number;
}

// Needs a finite value, whose scientific text has an exponent: 123.45 with 7 digits is
// "1.234500e+02", and 2 + 1 gives point 3 because a Decimal has all its digits behind the point.
Decimal FromReal(double value, int significant) {
    char buffer[32];
    const char* end =
        std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, significant - 1).ptr;
    const std::string_view text(buffer, end);
    const size_t marker = text.find('e');
    Decimal number{.negative = value < 0,
                   .digits = std::string(text.substr(0, marker)),
                   .point = *ParseInt(text.substr(marker + 1)) + 1};
    std::erase(number.digits, '.');
    number.KeepDigits(significant);
    return number;
}

struct Layout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix = {};
    std::string_view suffix = {};
};

std::string LayOut(Decimal number, const Layout& layout, const Culture& culture) {
    if (layout.percent) number.point += kPercentShift;
    // Rounding comes after the percent shift, so 0.12345 with two decimals becomes 12.35 percent.
    // It also puts a shifted zero back to point 0 and clears the sign of a number that rounds to
    // zero, so -0.001 shows as 0.00.
    number.KeepDigits(number.point + layout.maxDecimals);

    std::string text = number.negative ? "-" : "";
    text += layout.prefix;
    // The counter is the number of whole digits still to write, this one included. A separator
    // goes after the digit at place 4, 7 and so on, but not after the last one.
    for (int place = std::max(number.point, layout.minWholeDigits); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        if (layout.grouped && place > 1 && place % kGroupSize == 1) text += culture.GroupSeparator;
    }
    const int decimals = std::max(layout.minDecimals, static_cast<int>(number.digits.size()) - number.point);
    if (decimals > 0) text += culture.DecimalSeparator;
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return text.append(layout.suffix);
}

std::string General(Decimal number, int significant, const Culture& culture) {
    constexpr Layout kAllDigits{.maxDecimals = kMaxPrecision};
    // Rounding comes first because it can raise the exponent: 999.9 with three digits is 1000,
    // whose exponent 3 is no longer below 3, so it becomes 1E+03.
    number.KeepDigits(significant);
    const int exponent = number.point - 1;
    if (exponent >= kSmallestPlainExponent && exponent < significant) return LayOut(number, kAllDigits, culture);
    number.point = 1;
    return LayOut(number, kAllDigits, culture) + (exponent < 0 ? "E-" : "E+") + ToText(std::abs(exponent), "00");
}

// Digit marks with literal text before and after them, such as "+#,0.0#%".
std::string ByPattern(const Decimal& number, std::string_view pattern, const Culture& culture) {
    // For "+#,0.0#%" the prefix is "+", the marks are "#,0.0#" and the suffix is "%". One 0 on
    // each side of the point sets the minimum digits, the length of the fraction allows two
    // decimals, and 0.12345 comes out as +12.35% in en-US.
    const size_t first = pattern.find_first_of("0#.");
    if (first == std::string_view::npos) return std::string(pattern);
    const size_t end = std::min(pattern.find_first_not_of("0#.,", first), pattern.size());
    const std::string_view marks = pattern.substr(first, end - first);
    const std::string_view whole = marks.substr(0, marks.find('.'));
    const std::string_view fraction = marks.substr(std::min(whole.size() + 1, marks.size()));
    return LayOut(number,
                  {.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                   .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
                   .maxDecimals = static_cast<int>(fraction.size()),
                   .grouped = whole.find(',') != std::string_view::npos,
                   .percent = pattern.find('%') != std::string_view::npos,
                   .prefix = pattern.substr(0, first),
                   .suffix = pattern.substr(end)},
                  culture);
}

std::string Hexadecimal(int64_t value, int minDigits, bool upperCase) {
    const std::string_view alphabet = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    // The cast gives negative numbers their two's complement, so -1 becomes sixteen F digits. Zero
    // is still written because minDigits is at least 1.
    for (auto rest = static_cast<uint64_t>(value); rest != 0 || std::ssize(text) < minDigits; rest /= alphabet.size()) {
        text.insert(text.begin(), alphabet[rest % alphabet.size()]);
    }
    return text;
}

std::string NumberText(const Decimal& number, int significant, const int64_t* integer, std::string_view format,
                       const Culture& culture) {
    if (format.empty()) return General(number, significant, culture);
    const auto letter = static_cast<unsigned char>(format.front());
    const std::optional<int> precision = ParseInt(format.substr(1));
    // An empty precision compares as less than 0, so a letter followed by anything but a number
    // from 0 to 99 is read as a pattern.
    const bool isStandard =
        std::isalpha(letter) && (format.size() == 1 || (precision >= 0 && precision <= kMaxPrecision));
    if (!isStandard) return ByPattern(number, format, culture);

    const int decimals = precision.value_or(kDefaultDecimals);
    const int minDigits = std::max(precision.value_or(1), 1);
    Layout fixed{.minDecimals = decimals, .maxDecimals = decimals};
    switch (std::toupper(letter)) {
        // G0 means the same as plain G.
        case 'G': return General(number, precision > 0 ? *precision : significant, culture);
        // P builds on N, and N on F, by falling through: P1 turns 0.256 into "25.6%" in en-US.
        case 'P':
            fixed.percent = true;
            fixed.suffix = culture.PercentSuffix;
            [[fallthrough]];
        case 'N': fixed.grouped = true; [[fallthrough]];
        case 'F': return LayOut(number, fixed, culture);
        case 'D':
            if (integer) return LayOut(number, {.minWholeDigits = minDigits}, culture);
            break;
        case 'X':
            if (integer) return Hexadecimal(*integer, minDigits, letter == 'X');
            break;
    }
    throw FormatException("Unknown number format \"" + std::string(format) + "\"");
}

// Once per name, so that a value saved every second does not flood the log.
void NoteNonFinite(std::string_view key) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> noted;
    {
        const std::scoped_lock lock(mutex);
        if (noted.contains(key)) return;
        noted.emplace(key);
    }
    Log::Error("[Number] \"{}\" is not a finite number; 0 is stored in its place", key);
}

template <class Real>
std::string StoredText(Real value, std::string_view key) {
    if (!std::isfinite(value)) {
        NoteNonFinite(key);
        value = 0;
    }
    // The largest double, 1.7976931348623157E+308, would be 1.79769313486232E+308 with 15 digits,
    // which is out of range.
    if (std::is_same_v<Real, double> && std::abs(value) >= kLargestRoundableDouble) {
        return General(FromReal(value, kExactDoubleDigits), kExactDoubleDigits, Culture::Invariant());
    }
    return ToInvariantText(value);
}

}  // namespace

std::string ToStoredText(float value, std::string_view key) {
    return StoredText(value, key);
}
std::string ToStoredText(double value, std::string_view key) {
    return StoredText(value, key);
}

std::string ToText(const FormatArg& value, std::string_view format, const Culture& culture) {
    if (const auto* text = std::get_if<std::string>(&value.Value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value.Value)) return *flag ? "True" : "False";
    if (const auto* integer = std::get_if<int64_t>(&value.Value)) {
        return NumberText(FromInteger(*integer), kIntegerDigits, integer, format, culture);
    }
    const auto* single = std::get_if<float>(&value.Value);
    const double real = single ? *single : std::get<double>(value.Value);
    // These must be gone before FromReal, as their text has no exponent to read.
    if (std::isnan(real)) return "NaN";
    if (std::isinf(real)) return real < 0 ? "-Infinity" : "Infinity";
    const int significant = single ? kFloatDigits : kDoubleDigits;
    return NumberText(FromReal(real, significant), significant, nullptr, format, culture);
}

}  // namespace twofold
