#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "client/core/BaseModule.h"
#include "engine/device/HostApplication.h"
#include "services/bridge/HostAnswer.h"

namespace twofold {

class NativeDelegate;

// The only road to the host application, and the first of the client's modules. Answers arrive on the main thread, a
// frame after the host gave them; any callback may be empty. A call that the host cannot serve throws HostError.
class NativeModule : public BaseModule {
public:
    // Completes when the host has answered its start-up call.
    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;
    void Ready() override;

    // The listener ends with its owner.
    void RegisterEvent(const std::string& evt, const Object* owner, HostAnswer cb);
    void RemoveEvent(const std::string& evt, const Object* owner);
    // Delivers an event as if the host had sent it.
    void OnEvent(const std::string& evt, const std::string& content);

    std::string GetChannelName();
    std::string GetPkgType();
    // What the machine's own id is mixed with when the host withholds one, so that ours stays the same on a machine
    // and tells other programs nothing.
    static constexpr std::string_view kDeviceIdSalt = "twofold-heroes:";
    // Asked of the host once, and then kept for good.
    std::string GetDeviceID();
    JObject GetDeviceInfo();
    bool IsVideoAdsReady(const std::string& placement);
    void RequestTracking(const HostAnswer& cb);
    void ReportEvent(const std::string& actionId, const JObject& parameters = {});

    // Account and billing.
    void Login(const JObject& extra, HostAnswer cb);
    void Logout();
    void OpenUserCenter();
    void ConnectSNS(const std::string& network, HostAnswer cb);
    void QueryAuthInfo(const std::string& businessId, const std::string& userId);
    void Order(const JObject& order, HostAnswer cb);
    void UpdatePrice(const JObject& productTypes);

    // The application and the device.
    void Quit();
    void Home();
    void Review();
    void MoreGame();
    void OpenNativeView(const std::string& url);
    void Share(const std::string& text, const std::string& imagePath, const std::string& url);
    void Vibrator(int duration, int amplitude);
    void LocalNotification(const std::string& title, const std::string& message, int64_t unixMilliseconds,
                           bool repeatDaily);
    void CleanNotification();
    void CameraScan(HostAnswer cb);
    void SavePhoto(HostAnswer cb, const std::string& fileName, const HostBytes& image);
    void FetchAppLinkData(HostAnswer cb);

    // Advertising.
    void InitAds();
    void UpdateAdsConfig(const JObject& config);
    void ShowVideoAds(const std::string& placement, HostAnswer start, HostAnswer finish);
    void ShowInterAds(const std::string& placement, HostAnswer start, HostAnswer finish);
    void ShowBannerAds(const std::string& placement, HostAnswer start, HostAnswer finish);
    void ShowNativeAds(const std::string& placement, const std::string& rectangle);
    void ShowFloatAds(const std::string& placement, const std::string& rectangle);
    void ShowBoxAds(const std::string& placement, const std::string& rectangle);
    void HideBannerAds();
    void HideNativeAds();
    void HideFloatAds();
    void HideBoxAds();

    // Leaderboards and the cloud archive.
    void InitLeaderboard();
    void ShowLeaderboard(const std::string& id);
    void ReportLeaderboard(const std::string& id, const std::string& score);
    void CheckCloudArchive(const std::string& fileName, HostAnswer cb);
    void UploadCloudArchive(const std::string& fileName, HostAnswer cb);
    void DownloadCloudArchive(const std::string& fileName, HostAnswer cb);

private:
    static HostValue Call(std::string_view function, const HostArguments& arguments = {});
    int Wrap(const HostAnswer& cb);

    std::shared_ptr<NativeDelegate> nativeDelegate_;
};

}  // namespace twofold
