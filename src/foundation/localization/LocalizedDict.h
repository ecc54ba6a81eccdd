#pragma once

#include <map>
#include <span>
#include <string>

#include "foundation/localization/Format.h"

namespace twofold {

// The texts of the current language by key. The launcher fills it at start-up and empties it when it goes.
class LocalizedDict {
public:
    // Never null.
    static LocalizedDict* Ins();

    // Adds a text table from the language-aware resources. A key that is already there is replaced.
    void Load(std::string_view path);
    void UnLoad() { Dict.clear(); }
    // The text with its placeholders filled, or the key itself when there is no text.
    std::string Localized(std::string_view key, std::span<const FormatArg> args = {}) const;

    std::map<std::string, std::string, std::less<>> Dict;
};

}  // namespace twofold
