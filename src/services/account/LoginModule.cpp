/*
 * Routes logins and the user centre to one of two back ends, chosen by the config's UseVorn flag.
 * With the flag set, they go to the account client held by PlatformServices and its dialogs;
 * otherwise they go to the host's native module. Init may switch the flag on, so it has to run
 * before the other methods are used. Logout goes to the host either way.
 */
#include "services/account/LoginModule.h"

#include "client/config/ClientConfig.h"
#include "client/config/Defines.h"
#include "client/core/Client.h"
#include "services/PlatformServices.h"
#include "services/bridge/NativeModule.h"

namespace twofold {
namespace {

ClientConfig& Config() {
    return *Client::Ins()->Config;
}

// Hands over the configured app id on each access, because the account client outlives the Client
// whose config holds the id.
KWPassLogin& Account() {
    KWPassLogin& account = PlatformServices::Ins()->Account;
    account.SetAppID(Config().VornAppID);
    return account;
}

void ShowAccountDialog(LoginCallback onLogin, KWPassUIType panel) {
    PlatformServices::Ins()->Dialogs->ShowAccount(Config().VornAppID, std::move(onLogin), panel);
}

}  // namespace

void LoginModule::Init(const JsonLiteDB&, const JObject*, std::function<void()> done) {
    // Progress is kept on the device, so a logout at the host changes nothing in the game.
    Client::Ins()->Native->RegisterEvent(Defines::LogoutEvent, this, [](const JObject&) {});
    // A saved user name switches the account service on even where the config leaves it off.
    if (!KWPassLogin::Username().empty()) Config().UseVorn = true;
    if (!Config().UseVorn) {
        done();
        return;
    }
    Account().AutoLogin([self = Ref(this), done](const std::optional<JObject>& result) {
        if (!self) return;
        self->LoginData = result;
        done();
        // Runs after `done`, so start-up goes on without waiting for the player to deal with the
        // binding panel.
        if (result && Client::IsInited() && !Account().isBindCard) ShowAccountDialog({}, KWPassUIType::BindCard);
    });
}

void LoginModule::Login(bool isAuto, LoginCallback cb) {
    if (Config().UseVorn) {
        ShowAccountDialog(std::move(cb), KWPassUIType::Login);
        return;
    }
    NativeModule& host = *Client::Ins()->Native;
    host.Login({{"autoVisitor", isAuto}, {"deviceid", host.GetDeviceID()}}, cb);
}

void LoginModule::OpenUserCenter() {
    if (Config().UseVorn) {
        Account().OpenUserCenter();
    } else {
        Client::Ins()->Native->OpenUserCenter();
    }
}

void LoginModule::Logout() {
    Client::Ins()->Native->Logout();
}

}  // namespace twofold
