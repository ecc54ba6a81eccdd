/*
 * Keeps a fixed table of number styles and a pointer to the current one. Lookups by name fall back
 * on the first row, so they always give a valid reference.
 */
#include "foundation/localization/Culture.h"

#include <algorithm>

namespace twofold {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

// The first row is both the invariant culture and the starting value of current, so en-US must
// stay on top.
constexpr Culture kCultures[] = {
    {"en-US", ".", ",", "%"},           {"zh-CN", ".", ",", "%"},
    {"zh-TW", ".", ",", "%"},           {"fr-FR", ",", kNoBreakSpace, " %"},
    {"vi-VN", ",", ".", "%"},           {"ja-JP", ".", ",", "%"},
    {"ko-KR", ".", ",", "%"},           {"de-DE", ",", ".", " %"},
    {"ru-RU", ",", kNoBreakSpace, "%"}, {"pt-PT", ",", kNoBreakSpace, "%"},
    {"es-ES", ",", ".", " %"},          {"it-IT", ",", ".", "%"},
    {"nl-NL", ",", ".", "%"},           {"th-TH", ".", ",", "%"},
};

const Culture* current = kCultures;

}  // namespace

const Culture& Culture::Invariant() {
    return kCultures[0];
}

const Culture& Culture::Named(std::string_view name) {
    const auto* found = std::ranges::find(kCultures, name, &Culture::Name);
    return found == std::end(kCultures) ? Invariant() : *found;
}

const Culture& Culture::Current() {
    return *current;
}
void Culture::SetCurrent(const Culture& culture) {
    // Looked up by name again, so that current points into the static table even when the argument
    // is a short-lived copy.
    current = &Named(culture.Name);
}

}  // namespace twofold
