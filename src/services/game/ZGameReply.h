#pragma once

#include <optional>
#include <string>

#include "foundation/json/JToken.h"

namespace twofold {

// The outcome of a request to the game service. At most one of the three is there.
struct ZGameReply {
    static constexpr const char* kFormatError = "Response format error!";

    // `transportError` is empty when the body arrived.
    static ZGameReply Read(const std::string& transportError, const std::string& body);

    // The transfer failed.
    std::optional<std::string> NetErr = {};
    // The service refused, or its reply could not be read.
    std::optional<std::string> Err = {};
    // The reply's payload, which may be of any kind.
    JToken Ret = {};
};

}  // namespace twofold
