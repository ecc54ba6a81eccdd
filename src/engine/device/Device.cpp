/*
 * Tells the language and a stable identifier of the machine. A language given to SetLanguage is
 * shared by the whole process and wins over the locale variables.
 */
#include "engine/device/Device.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/crypto/Cipher.h"

namespace twofold {
namespace {

std::string chosenLanguage;

// From a locale name such as "zh_TW.UTF-8".
std::string LanguageOfLocale(std::string_view locale) {
    // Tested first, because the cut below would reduce "zh_TW" to "zh".
    for (const char* traditional : {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"}) {
        if (locale.starts_with(traditional)) return "zht";
    }
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    return language == "C" || language == "POSIX" ? "" : std::string(language);
}

}  // namespace

std::string Device::Language() {
    if (!chosenLanguage.empty()) return chosenLanguage;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable with a value decides, even if it is "C" and so gives an empty
        // language.
        if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
    }
    return {};
}

void Device::SetLanguage(std::string language) {
    chosenLanguage = std::move(language);
}

std::string Device::Id(std::string_view salt) {
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    // An unreadable or empty file leaves `machine` empty.
    if (machine.empty()) machine = std::to_string(gethostid());
    return Md5Hex(std::string(salt) + machine);
}

}  // namespace twofold
