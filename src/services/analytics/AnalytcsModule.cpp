/*
 * Starts the game service's client with an identity drawn from the config and the host, and
 * forwards events to the host's native module. Init sets the holding condition, hands over the
 * identity and names the account before it reports completion. The account goes to the game
 * service, while events go to the host alone.
 */
#include "services/analytics/AnalytcsModule.h"

#include <fmt/format.h>

#include "client/config/ClientConfig.h"
#include "client/core/Client.h"
#include "foundation/resources/UpdateManager.h"
#include "services/bridge/NativeModule.h"
#include "services/game/ZGameCenter.h"

namespace twofold {
namespace {

// Keeps its values, because the game service holds it beyond the client root that they came from.
class AppIdentity : public ZGameConfig {
public:
    explicit AppIdentity(const Client& client)
        : appID_(client.Config->ZGameAppID),
          udid_(client.Native->GetDeviceID()),
          pkgType_(client.Native->GetPkgType()),
          versionCode_(client.Config->VersionCode),
          deviceInfo_(client.Native->GetDeviceInfo()) {}

    std::string AppID() const override { return appID_; }
    std::string UDID() const override { return udid_; }
    std::string PkgType() const override { return pkgType_; }
    std::string PkgVersion() const override {
        // The patch number is read at each call, unlike the values copied at construction, so a
        // later patch shows up. Version code 12 with patch 3 gives "12.3".
        return fmt::format("{}.{}", versionCode_, UpdateManager::Ins()->PatchVersionCode());
    }
    JObject DeviceInfo() const override { return deviceInfo_; }

private:
    std::string appID_;
    std::string udid_;
    std::string pkgType_;
    int versionCode_;
    JObject deviceInfo_;
};

}  // namespace

void AnalytcsModule::Init(const JsonLiteDB&, const JObject*, std::function<void()> done) {
    const Client& client = *Client::Ins();
    client.Native->RequestTracking({});
    // Set before Init, so the condition is already in place when the service's client starts.
    ZGameCenter::Ins()->HoldUntil(Client::IsInited);
    ZGameCenter::Ins()->Init(std::make_shared<AppIdentity>(client));
    // The device's id stands in as the account until SetAccount is called with another.
    SetAccount(client.Native->GetDeviceID(), "none");
    done();
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
    ZGameCenter::Ins()->SetAccount(id, name);
}

void AnalytcsModule::Event(const std::string& id, const std::string&, const std::optional<JObject>& param) {
    JObject plain;
    for (const JToken& value : param.value_or(JObject())) {
        // A number such as 5 stays a number and text stays text, but a nested object or a list is
        // flattened to its text, so the host receives a single level of plain values.
        plain.Add(value.Name(), value.IsString() || value.IsNumber() ? value.Copy() : JToken(value.ToString()));
    }
    Client::Ins()->Native->ReportEvent(id, plain);
}

void AnalytcsModule::SetValid() {
    ZGameCenter::Ins()->SetValid();
}

}  // namespace twofold
