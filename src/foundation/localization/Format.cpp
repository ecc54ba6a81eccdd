/*
 * Expands format texts by copying plain characters, halving doubled braces and giving the inside
 * of each placeholder to FillPlaceholder, which splits it, has ToText write the argument and pads
 * the result.
 */
#include "foundation/localization/Format.h"

#include <algorithm>

#include "foundation/localization/ParseValue.h"
#include "foundation/util/Utf16.h"

namespace twofold {
namespace {

constexpr int kMaxWidth = 1000;

// Cuts `text` at the first separator and returns what followed it.
std::optional<std::string_view> SplitOff(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArg> args, const Culture& culture) {
    std::string_view indexText = placeholder;
    // The format is cut off first because it may hold commas itself: "0,-8:#,0" gives the format
    // "#,0", then the width -8 and the index 0.
    const std::string_view format = SplitOff(indexText, ':').value_or("");
    const auto width = ParseInt(SplitOff(indexText, ',').value_or("0"));
    const auto index = ParseInt(indexText);
    if (!index || *index < 0 || *index >= std::ssize(args) || !width || *width < -kMaxWidth || *width > kMaxWidth) {
        throw FormatException("Cannot fill the placeholder {" + std::string(placeholder) + "}");
    }
    const std::string text = ToText(args[static_cast<size_t>(*index)], format, culture);
    if (*width == 0) return text;
    // The width counts UTF-16 units, not UTF-8 bytes. A width of 6 puts three spaces before "1.5",
    // and -6 puts them after it.
    const ptrdiff_t missing = std::abs(*width) - std::ssize(ToUtf16(text));
    const std::string padding(static_cast<size_t>(std::max<ptrdiff_t>(missing, 0)), ' ');
    return *width > 0 ? padding + text : text + padding;
}

}  // namespace

std::string FormatList(std::string_view text, std::span<const FormatArg> args, const Culture& culture) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (character != '{' && character != '}') {
            result += character;
        } else if (i + 1 < text.size() && text[i + 1] == character) {
            result += text[++i];
        } else {
            // The first closing brace ends the placeholder, so a format cannot contain one. A lone
            // closing brace finds itself here and is an error.
            const size_t close = text.find('}', i);
            if (character == '}' || close == std::string_view::npos) throw FormatException("Unmatched brace");
            result += FillPlaceholder(text.substr(i + 1, close - i - 1), args, culture);
            i = close;
        }
    }
    return result;
}

}  // namespace twofold
