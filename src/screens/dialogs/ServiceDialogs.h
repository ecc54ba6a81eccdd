#pragma once

#include "services/ServiceDialogPort.h"

namespace twofold {

// Opens the dialogs that the services ask for. The application hands one to PlatformServices.
class ServiceDialogs : public ServiceDialogPort {
public:
    void ShowVornAd(std::function<void(bool)> onReward) override;
    void ShowAccount(const std::string& appID, LoginCallback onLogin, KWPassUIType type) override;
    void ShowQRCode(const std::string& url) override;
};

}  // namespace twofold
