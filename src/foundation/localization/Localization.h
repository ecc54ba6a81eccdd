#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "foundation/localization/LanguageEnum.h"

namespace twofold {

// The interface language, which decides the folder of language-aware resources and how numbers are shown.
// The launcher sets it once per client start.
class Localization {
public:
    using LanguageChange = Signal<LanguageEnum, LanguageEnum>;

    static void Init(LanguageEnum language) { SetLanguage(language); }
    static LanguageEnum Language();
    static void SetLanguage(LanguageEnum language);
    // Raised with the old and the new language.
    static LanguageChange OnLanguageChanged;

    // A language's folder, such as "en/"; empty for the unknown language.
    static std::string LanguagePath(LanguageEnum language);
    static std::string CurrentPath() { return LanguagePath(Language()); }
    static std::string ConvertAssetPath(std::string_view path) { return CurrentPath().append(path); }
    // The language as the game service names it.
    static std::string LanguageStr();

    // The language named by the streaming asset "language.txt", or else the device's.
    static LanguageEnum SystemLang();
};

}  // namespace twofold
