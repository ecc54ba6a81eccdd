/*
 * Forwards each dialog request of the services to the static Show of the matching dialog, moving
 * callbacks along, so this class keeps no state and sees no result itself.
 */
#include "screens/dialogs/ServiceDialogs.h"

#include "screens/dialogs/account/KWPassUI.h"
#include "screens/dialogs/account/QRCodeDialog.h"
#include "screens/dialogs/ads/VornAdDialog.h"

namespace twofold {

void ServiceDialogs::ShowVornAd(std::function<void(bool)> onReward) {
    VornAdDialog::Show(std::move(onReward));
}

void ServiceDialogs::ShowAccount(const std::string& appID, LoginCallback onLogin, KWPassUIType type) {
    KWPassUI::Show(appID, std::move(onLogin), type);
}

void ServiceDialogs::ShowQRCode(const std::string& url) {
    QRCodeDialog::Show(url);
}

}  // namespace twofold
