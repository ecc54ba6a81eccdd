#pragma once

#include <optional>
#include <string_view>

namespace twofold {

// The names are those of the resource folders, and the numbers are saved in the player's settings.
enum class LanguageEnum {
    unkonwn = 0,
    zh = 1000,
    zht = 1001,
    en = 2000,
    fr = 3000,
    vi = 4000,
    jp = 5000,
    kr = 6000,
    de = 7000,
    ru = 8000,
    pt = 9000,
    es = 10000,
    it = 20000,
    nl = 30000,
    th = 40000,
};

struct Culture;

std::string_view LanguageName(LanguageEnum language);
// Letter case matters.
std::optional<LanguageEnum> ParseLanguage(std::string_view name);
const Culture& CultureOf(LanguageEnum language);

}  // namespace twofold
