/*
 * Logs the player in to the account service as a visitor, by name and password, by registration or
 * with the saved pair. All four meet in RequestLogin, which adds the common fields and posts the
 * form; RequestCallback then checks the reply, saves the credentials and sets OpenID, Token and
 * isBindCard before the caller hears of it. Binding an identity card and opening the user center
 * use the token from that login, so they belong after it. Credentials and consent are kept in
 * encrypted preferences.
 */
#include "services/account/KWPassLogin.h"

#include "client/config/ClientConfig.h"
#include "client/core/Client.h"
#include "client/ports/DialogPort.h"
#include "engine/core/Log.h"
#include "engine/net/Browser.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/resources/HttpManager.h"
#include "foundation/ui/WaitTip.h"
#include "services/PlatformServices.h"
#include "services/bridge/NativeModule.h"

namespace twofold {
namespace {

constexpr int kSuccess = 0;

std::string DeviceID() {
    return Client::Ins()->Native->GetDeviceID();
}

void ShowTip(const std::string& text) {
    Client::Ins()->Dialogs().ShowTip(text);
}

// The service's own message wins; `fallback` is shown only when the reply carries none.
void ShowRefusal(const JObject& reply, const std::string& fallback) {
    const std::string message = reply["msg"].OptString();
    ShowTip(message.empty() ? fallback : message);
}

WebForm Credentials(const std::string& username, const std::string& password) {
    return WebForm().AddField("username", username).AddField("pwd", password);
}

// Shows the waiting mark until the returned callback runs.
LoginCallback BehindWaitTip(LoginCallback cb) {
    // The mark goes up at once and comes down only through the returned callback, so the callback
    // has to run on failures too. It hides the mark before calling `cb`, which may then show a
    // mark of its own.
    WaitTip::Show();
    return [cb](const std::optional<JObject>& result) {
        WaitTip::Hide();
        if (cb) cb(result);
    };
}

}  // namespace

// Null before the platform services are constructed and after they are destroyed.
KWPassLogin* KWPassLogin::Ins() {
    return PlatformServices::Ins() ? &PlatformServices::Ins()->Account : nullptr;
}

// Sends no name or password. If the reply supplies a pair, it is saved, and AutoLogin can use it
// next time.
void KWPassLogin::QuickLogin(LoginCallback cb) {
    RequestLogin("login_with_visitor", {}, BehindWaitTip(std::move(cb)));
}

// Unlike QuickLogin and Register, this shows no waiting mark.
void KWPassLogin::Login(const std::string& username, const std::string& password, LoginCallback cb) {
    RequestLogin("login_with_username", Credentials(username, password), std::move(cb));
}

void KWPassLogin::Register(const std::string& username, const std::string& password, LoginCallback cb) {
    RequestLogin("register_with_username", Credentials(username, password), BehindWaitTip(std::move(cb)));
}

void KWPassLogin::AutoLogin(LoginCallback cb) {
    // Without a complete saved pair nothing is sent, and `cb` hears of the failure before this
    // method returns. It is called unchecked here, so it must not be empty.
    if (Username().empty() || Password().empty()) {
        cb(std::nullopt);
    } else {
        Login(Username(), Password(), std::move(cb));
    }
}

void KWPassLogin::BindCard(const std::string& cardName, const std::string& cardID, std::function<void(bool)> cb) {
    WaitTip::Show();
    const WebForm form = WebForm().AddField("cardname", cardName).AddField("cardid", cardID).AddField("token", Token);
    Request("bind_card", form, [this, cb](const std::string& error, const JObject& reply) {
        WaitTip::Hide();
        // A failed transfer shows its own error, a refusal shows the service's message, and a
        // success shows no tip. The flag is set from this outcome before `cb` gets it.
        isBindCard = error.empty() && reply["code"].GetInt() == kSuccess;
        if (!error.empty()) {
            ShowTip(error);
        } else if (!isBindCard) {
            ShowRefusal(reply, "实名认证失败");
        }
        if (cb) cb(isBindCard);
    });
}

void KWPassLogin::OpenUserCenter() const {
    const JObject data{{"appid", AppID}, {"device", DeviceID()},   {"openid", OpenID},
                       {"token", Token}, {"username", Username()}, {"redirect", false}};
    // The JSON holds quotes, braces and commas, so it is percent-encoded to travel as one query
    // value. Without a base address the result is empty and nothing opens.
    const std::string url = ServiceAddress(userCenterAddress_, "/user/my.html?data=" + PercentEncode(data.ToString()));
    if (url.empty()) return;
    if (Client::Ins()->Config->TVMode) {
        PlatformServices::Ins()->Dialogs->ShowQRCode(url);
    } else {
        Browser::Open(url);
    }
}

std::string KWPassLogin::FindPassword() const {
    return Page("reset_password.html");
}

std::string KWPassLogin::UserAgreement() const {
    return Page("license.html");
}

std::string KWPassLogin::Privacy() const {
    return Page("privacy.html");
}

std::string KWPassLogin::Username() {
    return PlayerPrefsAES::GetString(KWPASS_USERNAME);
}

void KWPassLogin::SetUsername(const std::string& username) {
    PlayerPrefsAES::SetString(KWPASS_USERNAME, username);
}

std::string KWPassLogin::Password() {
    return PlayerPrefsAES::GetString(KWPASS_PASSWORD);
}

void KWPassLogin::SetPassword(const std::string& password) {
    PlayerPrefsAES::SetString(KWPASS_PASSWORD, password);
}

bool KWPassLogin::UserAgree() {
    return PlayerPrefsAES::GetBool(KWPASS_USERAGREE);
}

void KWPassLogin::SetUserAgree(bool agree) {
    PlayerPrefsAES::SetBool(KWPASS_USERAGREE, agree);
}

// The handler gets the transfer error together with the parsed body, so it has to look at the
// error before it relies on the reply.
void KWPassLogin::Request(const std::string& request, const WebForm& form, ReplyHandler handler) const {
    Trace("Request", request);
    HttpManager::SimplePost(Page(request), form,
                            [this, request, handler](const std::string& error, const WebRequest& reply) {
                                Trace("Answer", request);
                                handler(error, JObject::OptParse(reply.Body()));
                            });
}

void KWPassLogin::RequestLogin(const std::string& request, WebForm form, LoginCallback cb) {
    form.AddField("appid", AppID).AddField("device", DeviceID()).AddField("version", KWPASS_VERSION);
    // The callback keeps a plain `this`, so the object must still exist when the reply arrives.
    // RequestCallback runs before `cb`, which can therefore already read the new OpenID and Token.
    Request(request, form, [this, cb](const std::string& error, const JObject& reply) {
        const std::optional<JObject> result = RequestCallback(error, reply);
        if (cb) cb(result);
    });
}

std::optional<JObject> KWPassLogin::RequestCallback(const std::string& error, const JObject& reply) {
    if (!error.empty()) {
        ShowTip(LocalizedUtil::T(LString::GAMECLIENT_KWPASSLOGIN_REQUESTCALLBACK_1));
        return std::nullopt;
    }
    const JToken data = reply["data"];
    // A login needs both code 0 and an object under "data". A reply with code 0 but no such object
    // is treated as a refusal, and the stored credentials and token stay as they were.
    if (reply["code"].GetInt() != kSuccess || !data.IsObject()) {
        ShowRefusal(reply, LocalizedUtil::T(LString::GAMECLIENT_KWPASSLOGIN_REQUESTCALLBACK));
        return std::nullopt;
    }
    // A name or password that the reply leaves out keeps its saved value. OpenID, Token and
    // isBindCard have no such fallback and are always replaced.
    SetUsername(data["username"].OptString(Username()));
    SetPassword(data["password"].OptString(Password()));
    OpenID = data["open_id"].OptString();
    Token = data["token"].OptString();
    isBindCard = data["id_card"].OptBool();
    // The caller receives the identity and token but neither the name nor the password.
    return JObject{{"type", KWPASS_NAME}, {"appid", AppID}, {"openid", OpenID}, {"token", Token}};
}

// Forms and replies hold passwords, tokens and card data, so only the request's name is logged.
void KWPassLogin::Trace(const char* step, const std::string& request) const {
    if (Client::Ins()->Config->Log) Log::Info("[KWPass] {} {}: appid={} device={}", step, request, AppID, DeviceID());
}

// Requests and readable pages share this path. With an empty base address the result is empty as
// well.
std::string KWPassLogin::Page(const std::string& name) const {
    return ServiceAddress(baseAddress_, "/ucenter/user/" + name);
}

}  // namespace twofold
