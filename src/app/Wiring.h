#pragma once

#include <optional>
#include <string>

#include "client/core/ClientSetup.h"
#include "foundation/json/Json.h"
#include "host/DesktopHost.h"
#include "screens/board/ScreenPorts.h"
#include "services/PlatformServices.h"

namespace twofold {

// The one place where the floors meet: plugs the battle, the screens, the tutorials, the services and the host into
// the ports that the floors below them call. `Application` owns it; it outlasts restarts of the client.
class Wiring {
public:
    Wiring(const JObject& settings, std::optional<std::string> clientConfig);
    ~Wiring();

private:
    InstalledClientSetup client_;
    DesktopHost host_;
    PlatformServices services_;
    ScreenBoard board_;
};

}  // namespace twofold
