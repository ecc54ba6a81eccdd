/*
 * Plays the maker's services over loopback HTTP, with a little state behind them. Game routes go
 * through `OnAction`, which unpacks a deflated JSON payload, and the ad and account routes through
 * `OnForm`, which hands over form fields; both reply in plain JSON. The handlers run on the
 * server's threads and share reports, codes, accounts and the last ad id with the test, all under
 * `lock_`. Tests set that state up before the client asks, and read back what arrived.
 */
#include "support/services/MakerServer.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Deflate.h"

namespace twofold {
namespace {

// A PNG of two pixels.
constexpr const char* kPicture =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAAD0lEQVR4nGP4f8LWdvZfAA3HA9oE0hKHAAAAAElFTkSuQmCC";
constexpr std::string_view kTokenPrefix = "token-of-";

// The game's requests wrap their payload in "P", and the game replies wrap their results the same
// way.
JObject PayloadOf(const LoopbackServer::Request& request) {
    return JObject::OptParse(Inflate(request.Body))["P"].OptObject();
}

// The account routes answer success with code 0, while the ad routes send 1 along with their data.
JObject Refusal(const char* message) {
    return {{"code", 2}, {"msg", message}};
}

}  // namespace

// Only the handlers are put back. Accounts, codes and batches gathered so far stay.
void MakerServer::Mend() {
    ServeGame();
    ServeAds();
    ServeAccounts();
}

ServiceAddresses MakerServer::Addresses() const {
    return {http_.Url(), http_.Url(), http_.Url(), http_.Url(), http_.Url("/store")};
}

std::string MakerServer::SettingsText(const JObject& hostConfig) const {
    const ServiceAddresses addresses = Addresses();
    return JObject{{"GameServiceURL", addresses.GameServiceURL},
                   {"AdServiceURL", addresses.AdServiceURL},
                   {"AccountServiceURL", addresses.AccountServiceURL},
                   {"UserCenterURL", addresses.UserCenterURL},
                   {"ShareURL", addresses.ShareURL},
                   {"HostConfig", hostConfig}}
        .ToString();
}

void MakerServer::SetReportAnswer(const JObject& answer) {
    const std::lock_guard lock(lock_);
    reportAnswer_ = answer.ToString();
}

void MakerServer::AddRedeemCode(const std::string& code, const JToken& reward) {
    const std::lock_guard lock(lock_);
    // Stored as the complete reply, so the handler can send it as it is. Adding a spent code again
    // makes it good once more.
    redeemCodes_[code] = JObject{{"P", reward}}.ToString();
}

void MakerServer::AddAccount(const std::string& username, const std::string& password, bool isBound) {
    const std::lock_guard lock(lock_);
    // Replaces an account of the same name, password and binding included.
    accounts_[username] = {password, isBound};
}

std::vector<JObject> MakerServer::Payloads(const std::string& path) const {
    std::vector<JObject> payloads;
    // Reads the server's own record of requests and none of the state under `lock_`, so requests
    // to a path that was broken at the time show up here too.
    for (const auto& request : http_.Requests(path)) payloads.push_back(PayloadOf(request));
    return payloads;
}

std::vector<JArray> MakerServer::Batches() const {
    const std::lock_guard lock(lock_);
    std::vector<JArray> batches;
    // Parsed anew for each caller, who thus gets nodes that no server thread holds.
    for (const std::string& batch : batches_) batches.push_back(JArray::OptParse(batch));
    return batches;
}

void MakerServer::ServeGame() {
    OnAction(kUploadPath, [this](const JObject& report) {
        // Reached only while this handler is in place, so a report sent to a broken path is
        // missing from the batches.
        batches_.push_back(report["logs"].ToString());
        return JObject{{"P", JObject::OptParse(reportAnswer_)}};
    });
    OnAction("/api/report/alive", [](const JObject&) { return JObject(); });
    OnAction("/api/feedback/redpoint", [](const JObject&) { return JObject{{"P", true}}; });
    OnAction("/api/order/getlist", [](const JObject&) {
        JArray goods;
        goods.Add(JArray{1000, kProductDiamonds});
        JArray products;
        products.Add(
            JObject{{"id", kProductID},
                    {"name", "bundle"},
                    {"payload", goods},
                    {"info", JObject{{"name", "Bundle"}, {"desc", "A bundle"}, {"img", "Diamond_2"}, {"type", 0}}},
                    {"usPrice", 1.99f},
                    {"cnPrice", 12},
                    {"googlePlayID", "store.bundle"},
                    {"order", 1}});
        return JObject{{"P", products}};
    });
    OnAction("/api/order/createorder", [](const JObject& order) {
        // An order for another id gets an "E" reply without a "P".
        if (order["id"].OptInt() != kProductID) return JObject{{"E", "No such product"}};
        return JObject{
            {"P", JObject{{"orderId", "A-1"}, {"usPrice", 1.5f}, {"cnPrice", 9}, {"ext", JObject{{"sign", "s"}}}}}};
    });
    OnAction("/api/client/useredeemcode", [this](const JObject& request) {
        // Extracting finds the code and removes it in one step, so a second request with it gets
        // the error.
        const auto code = redeemCodes_.extract(request["code"].OptString());
        return code ? JObject::OptParse(code.mapped()) : JObject{{"E", "No such code"}};
    });
}

void MakerServer::ServeAds() {
    http_.Serve("/ad.png", Base64::Decode(kPicture));
    OnForm("/api/Adv/get_adv", [this](Fields) {
        // Every request makes a new ad with the next id, starting from 1.
        return JObject{
            {"code", 1},
            {"data", JObject{{"id", ++lastAdID_}, {"type", 2}, {"url", kAdLink}, {"img", http_.Url("/ad.png")}}}};
    });
    OnForm("/api/Adv/get_adv_reward", [this](Fields form) {
        // Only the latest ad is rewarded: after two requests, id "2" gets true and id "1" gets
        // false.
        return JObject{{"code", 1}, {"data", JObject{{"reward", form["adv_id"] == std::to_string(lastAdID_)}}}};
    });
}

void MakerServer::ServeAccounts() {
    OnForm("/ucenter/user/login_with_visitor", [this](Fields form) {
        const std::string username = "visitor-" + form["device"];
        // A device that comes back finds its account as it was, bound or not, since try_emplace
        // leaves an existing entry alone.
        accounts_.try_emplace(username, Account{"visitor-secret"});
        return LoginReply(username);
    });
    OnForm("/ucenter/user/register_with_username", [this](Fields form) {
        // A taken name keeps its old password, and `second` is false.
        const bool isNew = accounts_.try_emplace(form["username"], Account{form["pwd"]}).second;
        return isNew ? LoginReply(form["username"]) : Refusal("That name is taken");
    });
    OnForm("/ucenter/user/login_with_username", [this](Fields form) {
        const auto account = accounts_.find(form["username"]);
        const bool isKnown = account != accounts_.end() && account->second.password == form["pwd"];
        return isKnown ? LoginReply(account->first) : Refusal("Wrong name or password");
    });
    OnForm("/ucenter/user/bind_card", [this](Fields form) {
        const std::string& token = form["token"];
        // "token-of-ann" leads to the account "ann". A token without the prefix counts as no
        // account, and is never cut.
        const auto account =
            token.starts_with(kTokenPrefix) ? accounts_.find(token.substr(kTokenPrefix.size())) : accounts_.end();
        if (account == accounts_.end()) return Refusal("Not logged in");
        account->second.isBound = true;
        return JObject{{"code", 0}};
    });
}

// The lock is held while `answer` runs and its result is turned into text. Handlers must therefore
// not lock again, nor call public methods that do, because the mutex is not recursive.
void MakerServer::OnAction(const std::string& path, std::function<JObject(const JObject&)> answer) {
    http_.On(path, [this, answer](const LoopbackServer::Request& request) {
        const std::lock_guard lock(lock_);
        return LoopbackServer::Reply{answer(PayloadOf(request)).ToString()};
    });
}

// Handlers get their own copy of the fields, so they may index it freely: a field that was not
// sent reads as empty text.
void MakerServer::OnForm(const std::string& path, std::function<JObject(Fields)> answer) {
    http_.On(path, [this, answer](const LoopbackServer::Request& request) {
        const std::lock_guard lock(lock_);
        return LoopbackServer::Reply{answer(request.Fields).ToString()};
    });
}

// The caller holds the lock and has just found or added the account; `at` would throw for an
// unknown name.
JObject MakerServer::LoginReply(const std::string& username) const {
    const Account& account = accounts_.at(username);
    return {{"code", 0},
            {"data", JObject{{"username", username},
                             {"password", account.password},
                             {"open_id", "id-of-" + username},
                             {"token", std::string(kTokenPrefix) + username},
                             {"id_card", account.isBound}}}};
}

}  // namespace twofold
