#pragma once

#include <mutex>

#include "foundation/json/JCollection.h"
#include "services/ServiceAddresses.h"
#include "support/engine/LoopbackServer.h"

namespace twofold {

// The maker's game, advertising and account services on loopback. `Http().Serve` or `Http().Stall` breaks one of
// their paths, and `Mend` brings them all back.
class MakerServer {
public:
    static constexpr const char* kUploadPath = "/api/report/upload";
    // The one product of the catalogue, which an order sells for less than its listed price.
    static constexpr int kProductID = 7;
    static constexpr int kProductDiamonds = 120;
    static constexpr const char* kAdLink = "https://games.test/more?from=tv";

    explicit MakerServer(const std::string& host = LoopbackServer::kHost) : http_(host) { Mend(); }

    LoopbackServer& Http() { return http_; }
    void Mend();

    ServiceAddresses Addresses() const;
    // A settings file with these addresses.
    std::string SettingsText(const JObject& hostConfig = {}) const;

    // What the answer to each report carries from now on, such as {"hbTime": 3, "config": {...}}.
    void SetReportAnswer(const JObject& answer);
    // Makes the code good for one use, which is answered with `reward`.
    void AddRedeemCode(const std::string& code, const JToken& reward);
    void AddAccount(const std::string& username, const std::string& password, bool isBound);

    // The payloads that reached a path of the game service, whatever became of them.
    std::vector<JObject> Payloads(const std::string& path) const;
    // The batches of logs that the service took.
    std::vector<JArray> Batches() const;

private:
    using Fields = std::map<std::string, std::string>;
    struct Account {
        std::string password;
        bool isBound = false;
    };

    void ServeGame();
    void ServeAds();
    void ServeAccounts();
    void OnAction(const std::string& path, std::function<JObject(const JObject&)> answer);
    void OnForm(const std::string& path, std::function<JObject(Fields)> answer);
    JObject LoginReply(const std::string& username) const;

    // JSON nodes are shared between copies, so only texts pass between the threads.
    mutable std::mutex lock_;
    std::string reportAnswer_ = "{}";
    std::vector<std::string> batches_;
    std::map<std::string, std::string> redeemCodes_;
    std::map<std::string, Account> accounts_;
    int lastAdID_ = 0;
    // Last, so that its threads end before the state they use.
    LoopbackServer http_;
};

}  // namespace twofold
