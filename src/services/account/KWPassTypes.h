#pragma once

#include <functional>
#include <optional>

#include "foundation/json/JCollection.h"

namespace twofold {

// The panels of the account dialog.
enum class KWPassUIType { UserAgreement = 0, Login = 1, Register = 2, FindPassword = 3, BindCard = 4, About = 5 };

// Receives the result of a login, or nothing when it failed.
using LoginCallback = std::function<void(const std::optional<JObject>&)>;

}  // namespace twofold
