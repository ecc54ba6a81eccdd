// Localization::SystemLang, kept apart because it stands on resource loading, which stands on the rest of the class.
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "foundation/localization/Localization.h"
#include "foundation/resources/UResources.h"

namespace twofold {
namespace {

// A device names its language as we do, except for these two.
LanguageEnum FromDeviceCode(std::string_view code) {
    if (code == "ja") return LanguageEnum::jp;
    if (code == "ko") return LanguageEnum::kr;
    return ParseLanguage(code).value_or(LanguageEnum::unkonwn);
}

}  // namespace

LanguageEnum Localization::SystemLang() {
    const WebRequestPtr forced = UResources::LoadStreamingAsset("language.txt");
    if (forced->Error().empty()) {
        const std::string_view name = Trim(forced->Body());
        if (const auto language = ParseLanguage(name)) {
            Log::Info("使用StreamingAsset中的语言:{} => {}", name, LanguageName(*language));
            return *language;
        }
        Log::Error("[Localization] language.txt names no language: {}", name);
    }
    const std::string code = Device::Language();
    const LanguageEnum language = FromDeviceCode(code);
    Log::Info("没有找到StreamingAsset中的语言,使用系统语言:{} => {}", code, LanguageName(language));
    return language;
}

}  // namespace twofold
