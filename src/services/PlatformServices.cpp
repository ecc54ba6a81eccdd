/*
 * Connects the client to the platform services at start-up. The constructor builds the long-lived
 * services from their addresses, then fills the client's setup with the modules and with two
 * adapters. One adapter passes video, interstitial and banner calls to the current client's ads
 * module and converts its JSON answers into plain callbacks; the other serves notifications,
 * service addresses and server configuration.
 */
#include "services/PlatformServices.h"

#include "client/core/Client.h"
#include "client/core/ClientSetup.h"
#include "services/account/LoginModule.h"
#include "services/ads/AdsModule.h"
#include "services/analytics/AnalytcsModule.h"
#include "services/bridge/NativeModule.h"
#include "services/bridge/NotificationModule.h"
#include "services/shop/IAPModule.h"

namespace twofold {
namespace {

// An empty callback stays empty. Wrapped in a lambda it would look like a real handler, and
// calling it would throw.
HostAnswer OnAnyAnswer(VideoPort::OnStart start) {
    if (!start) return {};
    return [start](const JObject&) { start(); };
}

// Reduces the answer to its "Status" flag, which is all that the port's callback receives. Empty
// callbacks stay empty here too.
HostAnswer OnStatus(VideoPort::OnFinish finish) {
    if (!finish) return {};
    return [finish](const JObject& answer) { finish(answer["Status"].OptBool()); };
}

class HostVideos : public VideoPort {
public:
    bool IsVideoReady(const std::string& placement) override { return Ads().IsVideoReady(placement); }
    void ShowVideo(const std::string& placement, OnStart start, OnFinish finish) override {
        Ads().ShowVideo(placement, OnAnyAnswer(std::move(start)), OnStatus(std::move(finish)));
    }
    void ShowInter(const std::string& placement, OnStart start, OnFinish finish) override {
        Ads().ShowInter(placement, OnAnyAnswer(std::move(start)), OnStatus(std::move(finish)));
    }
    void ShowBanner(const std::string& placement) override { Ads().ShowBanner(placement); }
    void HideBanner() override { Ads().HideBanner(); }

private:
    // Looked up on each call and not stored, since a client restart can replace the module.
    static AdsModule& Ads() { return *Client::Ins()->Ads; }
};

class ClientServices : public ServicePort {
public:
    explicit ClientServices(PlatformServices& services) : services_(services) {}

    void RegisterNotifications() override { Client::Ins()->Notification->Register(); }
    void CleanNotifications() override { Client::Ins()->Notification->Clean(); }
    std::string CheckUpdateURL() const override { return services_.GameCenter.CheckUpdateURL(); }
    std::string FeedbackURL() const override { return services_.GameCenter.FeedBackURL(); }
    std::string DefaultShareURL() const override { return services_.Addresses.ShareURL; }
    void ListenForServerConfig(Object* owner, std::function<void(const JObject&)> listener) override {
        services_.GameCenter.OnConfigInited.Connect(owner, std::move(listener));
    }

private:
    // Only a reference, although the setup shares ownership of this adapter: the PlatformServices
    // object must outlive the adapter's use.
    PlatformServices& services_;
};

}  // namespace

PlatformServices::PlatformServices(ClientSetup& setup, HostApplication& host, ServiceAddresses addresses)
    : Addresses(std::move(addresses)),
      Bridge(host),
      GameCenter(Addresses.GameServiceURL),
      Account(Addresses.AccountServiceURL, Addresses.UserCenterURL) {
    // By now the parameter `addresses` has been moved from. GameCenter and Account were built from
    // the member Addresses, which therefore has to stay declared before them.
    instance_ = this;
    setup.Native.Supply();
    setup.Ads.Supply();
    setup.Analytcs.Supply();
    setup.Login.Supply();
    setup.IAP.Supply();
    setup.Notification.Supply();
    setup.Video = std::make_shared<HostVideos>();
    setup.Services = std::make_shared<ClientServices>(*this);
}

PlatformServices::~PlatformServices() {
    // If another instance has been constructed since, the pointer belongs to that one and must be
    // left alone.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace twofold
