#pragma once

#include <string>

#include "services/account/KWPassTypes.h"

namespace twofold {

class WebForm;

// The client of the maker's account service. It shows failures as toasts, and the waiting mark during a visitor
// login, a registration and a binding. PlatformServices owns it, so a login survives client restarts.
class KWPassLogin {
public:
    static constexpr const char* KWPASS_NAME = "vorn";
    static constexpr const char* KWPASS_APPID = "KWPass_AppID";
    static constexpr const char* KWPASS_VERSION = "1000000";
    static constexpr const char* KWPASS_USERNAME = "KWPass_Username";
    static constexpr const char* KWPASS_PASSWORD = "KWPass_Password";
    static constexpr const char* KWPASS_USERAGREE = "KWPass_UserAgree";
    static constexpr const char* LoginTip = "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";

    KWPassLogin(std::string baseAddress, std::string userCenterAddress)
        : baseAddress_(std::move(baseAddress)), userCenterAddress_(std::move(userCenterAddress)) {}
    static KWPassLogin* Ins();

    void SetAppID(std::string appID) { AppID = std::move(appID); }

    void QuickLogin(LoginCallback cb);
    void Login(const std::string& username, const std::string& password, LoginCallback cb);
    void Register(const std::string& username, const std::string& password, LoginCallback cb);
    // With the saved credentials; without any, `cb` gets nothing at once.
    void AutoLogin(LoginCallback cb);
    void BindCard(const std::string& cardName, const std::string& cardID, std::function<void(bool)> cb);
    void OpenUserCenter() const;

    // The addresses of the service's pages; empty when it has none.
    std::string FindPassword() const;
    std::string UserAgreement() const;
    std::string Privacy() const;

    // Kept in the encrypted preferences.
    static std::string Username();
    static void SetUsername(const std::string& username);
    static std::string Password();
    static void SetPassword(const std::string& password);
    static bool UserAgree();
    static void SetUserAgree(bool agree);

    std::string AppID;
    std::string OpenID;
    std::string Token;
    bool isBindCard = false;

private:
    using ReplyHandler = std::function<void(const std::string& error, const JObject& reply)>;

    void Request(const std::string& request, const WebForm& form, ReplyHandler handler) const;
    void RequestLogin(const std::string& request, WebForm form, LoginCallback cb);
    std::optional<JObject> RequestCallback(const std::string& error, const JObject& reply);
    void Trace(const char* step, const std::string& request) const;
    std::string Page(const std::string& name) const;

    std::string baseAddress_;
    std::string userCenterAddress_;
};

}  // namespace twofold
