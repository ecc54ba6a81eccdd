#pragma once

#include <functional>
#include <string>

#include "services/account/KWPassTypes.h"

namespace twofold {

// The dialogs that the services open. The screens implement it; by default nothing opens and nobody is answered.
class ServiceDialogPort {
public:
    virtual ~ServiceDialogPort() = default;

    // The current own ad. `onReward` may be empty.
    virtual void ShowVornAd(std::function<void(bool)> /*onReward*/) {}
    // The account dialog on one of its panels. `onLogin` may be empty.
    virtual void ShowAccount(const std::string& /*appID*/, LoginCallback /*onLogin*/, KWPassUIType /*type*/) {}
    virtual void ShowQRCode(const std::string& /*url*/) {}
};

}  // namespace twofold
