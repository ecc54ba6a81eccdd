/*
 * Holds the interface language and keeps the number culture in step with it. SetLanguage stores
 * both before it raises the signal, so listeners already see the new state.
 */
#include "foundation/localization/Localization.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "foundation/localization/Culture.h"

namespace twofold {
namespace {

LanguageEnum current = LanguageEnum::unkonwn;

void Adopt(LanguageEnum language) {
    current = language;
    Culture::SetCurrent(CultureOf(language));
}

}  // namespace

Localization::LanguageChange Localization::OnLanguageChanged;

LanguageEnum Localization::Language() {
    return current;
}

void Localization::SetLanguage(LanguageEnum language) {
    Log::Info("设置语言:{}", LanguageName(language));
    const LanguageEnum old = current;
    Adopt(language);
    // Calls Adopt and not SetLanguage, so the reset at shutdown raises no signal and registers
    // nothing more.
    if (Engine* engine = Engine::Ins()) engine->AtShutdown([] { Adopt(LanguageEnum::unkonwn); });
    OnLanguageChanged.Emit(old, language);
}

std::string Localization::LanguagePath(LanguageEnum language) {
    return language == LanguageEnum::unkonwn ? "" : std::string(LanguageName(language)) + "/";
}

std::string Localization::LanguageStr() {
    // Languages without a case of their own, French for instance, are given as en_US.
    switch (current) {
        case LanguageEnum::zh: return "zh_CN";
        case LanguageEnum::zht: return "zh_TW";
        case LanguageEnum::vi: return "vi";
        default: return "en_US";
    }
}

}  // namespace twofold
