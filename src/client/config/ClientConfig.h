#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "foundation/json/Json.h"

namespace twofold {

class ServicePort;

// The client's configuration, owned by the Client: a few values fixed by the build, and switches that the host and the
// game service may change while the game runs. A switch comes from the highest layer that has it: third, server,
// native.
class ClientConfig : public Object {
public:
    explicit ClientConfig(ServicePort& services);

    // Reads the enciphered resource "ClientConfig", and throws when it is missing or cannot be deciphered.
    static std::unique_ptr<ClientConfig> Load(ServicePort& services);
    // Anything but a JSON object leaves the defaults.
    static std::unique_ptr<ClientConfig> FromText(const std::string& text, ServicePort& services);

    // Reads the fixed values and starts listening to the game service.
    void Set(const JObject& data);
    JObject ToJson() const;

    JToken operator[](const std::string& key) const;

    // Each merges into its layer, unless there is nothing to merge, and always raises OnChange.
    void UpdateNativeConfig(const std::optional<JObject>& config);
    void UpdateServerConfig(const std::optional<JObject>& config);
    void UpdateThirdConfig(const std::optional<JObject>& config);

    // Fixed by the build.
    std::string Version;
    int VersionCode = 0;
    bool TVMode = false;
    bool Log = false;
    bool ShowFPS = false;
    std::string ZGameAppID;

    // Layered.
    bool SupportIAP = false;
    bool SupportFeedback = true;
    bool SupportUserCenter = true;
    bool SupportCDKey = false;
    bool SupportQRCode = false;
    bool SupportShare = true;
    bool SupportLeaderboard = false;
    bool SupportSNS = false;
    bool SupportMoreGame = false;
    bool SupportScan = false;
    std::string CheckUpdateURL;
    std::string FeedbackURL;
    std::string ShareURL;
    std::string TypeName = "test";
    bool CanAutoLogin = false;
    bool SupportPay = false;
    bool SupportQuit = false;
    bool SupportReview = false;
    bool UseVorn = false;
    std::string VornAppID;
    bool IsPellam = false;
    bool IsConnectSNS = false;
    std::optional<JArray> AdHideTime;

    Signal<> OnChange;

    JObject NativeConfig;
    JObject ServerConfig;
    JObject ThirdConfig;

private:
    void UpdateLayer(JObject& layer, const std::optional<JObject>& config);
    void Update();

    ServicePort& services_;
};

}  // namespace twofold
