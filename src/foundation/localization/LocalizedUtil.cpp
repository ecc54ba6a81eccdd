#include "foundation/localization/LocalizedUtil.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "foundation/util/Utf16.h"

namespace twofold {

std::string LocalizedUtil::ReplaceNewLine(std::string text) {
    for (const char* lineBreak : {"\r\n", "\r", "\n"})
        text = ReplaceAll(std::move(text), lineBreak, NEWLINE_PLACEHOLDER);
    return text;
}

std::string LocalizedUtil::RecoverNewLine(std::string text) {
    return ReplaceAll(std::move(text), NEWLINE_PLACEHOLDER, "\r\n");
}

bool LocalizedUtil::ContainChinese(std::string_view text) {
    return std::ranges::any_of(ToUtf16(text), [](char16_t unit) { return unit >= u'\u4E00' && unit <= u'\u9FA5'; });
}

bool LocalizedUtil::ContainChineseOrEnglish(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return ContainChinese(text) || std::ranges::any_of(text, isLetter);
}

}  // namespace twofold
