/*
 * Ties each language to its name and its culture through one table, which the lookups in both
 * directions search.
 */
#include "foundation/localization/LanguageEnum.h"

#include <algorithm>

#include "foundation/localization/Culture.h"

namespace twofold {
namespace {

struct LanguageRow {
    LanguageEnum language;
    std::string_view name;
    std::string_view culture;
};

constexpr LanguageRow kLanguages[] = {
    {LanguageEnum::unkonwn, "unkonwn", "en-US"}, {LanguageEnum::zh, "zh", "zh-CN"}, {LanguageEnum::zht, "zht", "zh-TW"},
    {LanguageEnum::en, "en", "en-US"},           {LanguageEnum::fr, "fr", "fr-FR"}, {LanguageEnum::vi, "vi", "vi-VN"},
    {LanguageEnum::jp, "jp", "ja-JP"},           {LanguageEnum::kr, "kr", "ko-KR"}, {LanguageEnum::de, "de", "de-DE"},
    {LanguageEnum::ru, "ru", "ru-RU"},           {LanguageEnum::pt, "pt", "pt-PT"}, {LanguageEnum::es, "es", "es-ES"},
    {LanguageEnum::it, "it", "it-IT"},           {LanguageEnum::nl, "nl", "nl-NL"}, {LanguageEnum::th, "th", "th-TH"},
};

// A value outside the table gets the first row, so callers need no check.
const LanguageRow& RowOf(LanguageEnum language) {
    const auto* row = std::ranges::find(kLanguages, language, &LanguageRow::language);
    return row == std::end(kLanguages) ? kLanguages[0] : *row;
}

}  // namespace

std::string_view LanguageName(LanguageEnum language) {
    return RowOf(language).name;
}

// Unlike in RowOf, a failed search gives nullopt, so the caller can tell a wrong name from
// "unkonwn", which is in the table.
std::optional<LanguageEnum> ParseLanguage(std::string_view name) {
    const auto* row = std::ranges::find(kLanguages, name, &LanguageRow::name);
    if (row == std::end(kLanguages)) return std::nullopt;
    return row->language;
}

const Culture& CultureOf(LanguageEnum language) {
    return Culture::Named(RowOf(language).culture);
}

}  // namespace twofold
