#pragma once

#include <functional>

#include "foundation/json/JCollection.h"

namespace twofold {

// Receives an answer or an event of the host. Content that is no JSON object arrives as an empty one.
using HostAnswer = std::function<void(const JObject&)>;

}  // namespace twofold
