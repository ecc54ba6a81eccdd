#pragma once

#include <string>

#include "foundation/json/JCollection.h"

namespace twofold {

// Tells the game service who the app and the device are.
class ZGameConfig {
public:
    virtual ~ZGameConfig() = default;

    virtual std::string AppID() const = 0;
    virtual std::string UDID() const = 0;
    virtual std::string PkgType() const = 0;
    virtual std::string PkgVersion() const = 0;
    virtual JObject DeviceInfo() const = 0;
};

}  // namespace twofold
