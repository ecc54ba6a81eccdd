#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/localization/Culture.h"

namespace twofold {

// A format text or number format that cannot be understood.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of a format text: a boolean, a number or a text.
struct FormatArg {
    template <std::same_as<bool> Bool>
    FormatArg(Bool value) : Value(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    FormatArg(Integer value) : Value(static_cast<int64_t>(value)) {}
    FormatArg(float value) : Value(value) {}
    FormatArg(double value) : Value(value) {}
    FormatArg(const char* text) : Value(std::string(text)) {}
    FormatArg(std::string_view text) : Value(std::string(text)) {}
    FormatArg(std::string text) : Value(std::move(text)) {}

    std::variant<bool, int64_t, float, double, std::string> Value;
};

// A value as the player reads it. Without a format a float keeps 7 significant digits and a double 15, and
// booleans are "True" and "False". Number formats are a letter with optional digits (G, F, N, P, and for integers
// D and X) or a pattern such as "0.0", "00", "0.##", "#,0" or "0%". Halves round away from zero.
std::string ToText(const FormatArg& value, std::string_view format = {}, const Culture& culture = Culture::Current());

// A value as it is stored or sent, whatever the interface language.
inline std::string ToInvariantText(const FormatArg& value, std::string_view format = {}) {
    return ToText(value, format, Culture::Invariant());
}

// A float or double as it is stored or sent, in a form that reads back as a finite number of the same size. A number
// that is not finite, which no reader takes, is stored as 0, and the name `key` it is stored under is logged the first
// time. A double whose 15 digits would round beyond the largest double keeps the digits that give it back exactly.
std::string ToStoredText(float value, std::string_view key);
std::string ToStoredText(double value, std::string_view key);

// Fills the placeholders {index[,width][:format]} of a text; "{{" and "}}" stand for the braces themselves.
// Throws FormatException.
std::string FormatList(std::string_view text, std::span<const FormatArg> args,
                       const Culture& culture = Culture::Current());

// `Format("Lv.{0} {1:0.0}", level, rate)`, in the current culture.
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(text, list);
}

}  // namespace twofold
