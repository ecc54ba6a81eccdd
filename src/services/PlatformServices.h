#pragma once

#include <memory>

#include "services/ServiceAddresses.h"
#include "services/ServiceDialogPort.h"
#include "services/account/KWPassLogin.h"
#include "services/bridge/HostBridge.h"
#include "services/game/ZGameCenter.h"

namespace twofold {

struct ClientSetup;

// Everything of the services that outlives a client restart. The application owns one for as long as its engine runs.
class PlatformServices {
public:
    // Supplies the six service modules and the video and service ports to `setup`.
    PlatformServices(ClientSetup& setup, HostApplication& host, ServiceAddresses addresses);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    static PlatformServices* Ins() { return instance_; }

    const ServiceAddresses Addresses;
    HostBridge Bridge;
    ZGameCenter GameCenter;
    KWPassLogin Account;
    std::shared_ptr<ServiceDialogPort> Dialogs = std::make_shared<ServiceDialogPort>();

private:
    static inline PlatformServices* instance_ = nullptr;
};

}  // namespace twofold
