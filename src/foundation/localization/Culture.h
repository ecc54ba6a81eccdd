#pragma once

#include <string_view>

namespace twofold {

// How one culture writes numbers. The table is our own, so nothing depends on the locales a system has.
struct Culture {
    std::string_view Name;
    std::string_view DecimalSeparator;
    std::string_view GroupSeparator;
    // What follows a number in the "P" format.
    std::string_view PercentSuffix;

    // "en-US": the culture of everything stored or sent.
    static const Culture& Invariant();
    // The culture of a name such as "es-ES"; the invariant one for a name that is not known.
    static const Culture& Named(std::string_view name);
    // The culture of the interface language, which Localization keeps up to date.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
};

}  // namespace twofold
