#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/localization/Culture.h"

namespace twofold {

// Plain values from text. Surrounding white space is allowed; other extras, or a number beyond the type's range,
// give nullopt.

// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
// Sign, digits with the culture's separators, exponent.
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Invariant());
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());

}  // namespace twofold
