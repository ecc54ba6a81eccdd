#pragma once

#include "client/config/ClientConfig.h"
#include "services/PlatformServices.h"
#include "services/bridge/NativeModule.h"
#include "support/client/ClientTest.h"
#include "support/services/FakeHost.h"
#include "support/services/MakerServer.h"

namespace twofold {

// A client with the real services, between a recording host and the maker's services on loopback. Tests call `Launch`.
class ServicesTest : public ClientTest {
protected:
    struct RecordedDialogs : ServiceDialogPort {
        void ShowVornAd(std::function<void(bool)>) override { shown.push_back("VornAd"); }
        void ShowAccount(const std::string&, LoginCallback, KWPassUIType type) override {
            shown.push_back(type == KWPassUIType::BindCard ? "BindCard" : "Account");
        }
        void ShowQRCode(const std::string& url) override { shown.push_back(url); }

        std::vector<std::string> shown;
    };

    // Replies that no service should give: nothing, garbage, half a reply, and the wrong types.
    static constexpr const char* kBrokenReplies[] = {
        "",
        "<html>Welcome to our hotel</html>",
        R"({"code":0,"P":{"orderId":"A-1","usP)",
        "[1,2]",
        R"({"code":"0","msg":{},"data":7,"P":7})",
        R"({"code":1,"data":{"id":"x","reward":"yes"},"P":{"usPrice":"free"}})",
        R"({"code":0,"data":[],"P":[7,{"id":1},null]})",
    };

    ~ServicesTest() override;
    void SetUp() override {}

    // Starts as a new process would, after killing the one before.
    void Launch();
    // The same without waiting for the client to come up.
    void BeginLaunch();
    // Like RunUntil, but a web request under way gets real time between the frames.
    bool Await(const std::function<bool()>& condition, float seconds = 10);
    void Pass(float seconds);

    static NativeModule& Native() { return *Client::Ins()->Native; }
    static ClientConfig& Config() { return *Client::Ins()->Config; }

    FakeHost host;
    MakerServer server;
    ServiceAddresses addresses = server.Addresses();
    JObject clientConfig{{"ZGameAppID", "app"}, {"VersionCode", 3}};
    std::shared_ptr<RecordedDialogs> serviceDialogs = std::make_shared<RecordedDialogs>();

private:
    std::optional<PlatformServices> platform_;
};

}  // namespace twofold
