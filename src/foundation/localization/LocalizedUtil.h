#pragma once

#include "foundation/localization/LocalizedDict.h"

namespace twofold::LocalizedUtil {

// Stands for a line break inside the text tables.
inline constexpr std::string_view NEWLINE_PLACEHOLDER = "$$$";

// The text of a key in the interface language, with {0}, {1:0.0} and so on filled from the arguments.
template <class... Args>
std::string T(std::string_view key, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return LocalizedDict::Ins()->Localized(key, list);
}

template <class... Args>
std::string ToLocalized(std::string_view key, const Args&... args) {
    return T(key, args...);
}

// Line breaks of any convention to the placeholder, and the placeholder to CR LF.
std::string ReplaceNewLine(std::string text);
std::string RecoverNewLine(std::string text);

bool ContainChinese(std::string_view text);
bool ContainChineseOrEnglish(std::string_view text);

}  // namespace twofold::LocalizedUtil
