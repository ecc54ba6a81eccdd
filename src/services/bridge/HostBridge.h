#pragma once

#include <string>
#include <string_view>

#include "engine/device/HostApplication.h"

namespace twofold {

// Finds the host's bridge instance and calls its functions, which the game knows by name and the host by number.
// It survives client restarts.
class HostBridge {
public:
    explicit HostBridge(HostApplication& host) : host_(host) {}

    // Throws HostError for a name that either side does not know, and when the call itself fails.
    HostValue Call(std::string_view function, const HostArguments& arguments = {});
    // The interface that the game's callback object must stand for.
    std::string CallbackInterface();

    // Empty until it is first asked for.
    std::string DeviceID;

private:
    HostObject& GetJavaIns();
    std::string getFunc(std::string_view function);

    HostApplication& host_;
    HostObject* nativeClass_ = nullptr;
    HostObject* ins_ = nullptr;
};

// The text that a host function returned; empty when it returned anything else.
std::string TextOf(const HostValue& result);

}  // namespace twofold
