#pragma once

#include "client/core/BaseModule.h"
#include "services/account/KWPassTypes.h"

namespace twofold {

// Logs the player in: at the maker's account service when that is in use, and otherwise through the host.
class LoginModule : public BaseModule {
public:
    // With the account service, completes when the automatic login has answered, failed or timed out.
    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;

    void Login(bool isAuto, LoginCallback cb);
    void OpenUserCenter();
    void Logout();

    // The result of the start-up login, if any.
    std::optional<JObject> LoginData;
};

}  // namespace twofold
