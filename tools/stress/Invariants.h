#pragma once

#include <optional>
#include <string>

namespace twofold {

// Describes something in the running client's state that no sequence of taps may bring about, if there is any.
std::optional<std::string> FindBrokenInvariant();

}  // namespace twofold
