/*
 * Passes ad requests on to the host's native module and, when the config's TVMode is set, also
 * runs a client for the maker's own ads. Ready creates that client and fetches a first ad,
 * ShowVornAd shows the current ad or fetches another, and CloseVornAd fetches the next one.
 * Outside TV mode the VornAds pointer stays null, so the methods for own ads test it first.
 */
#include "services/ads/AdsModule.h"

#include "client/config/ClientConfig.h"
#include "client/core/Client.h"
#include "client/ports/DialogPort.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "foundation/localization/Format.h"
#include "foundation/ui/WaitTip.h"
#include "services/PlatformServices.h"
#include "services/bridge/NativeModule.h"

namespace twofold {
namespace {

NativeModule& Host() {
    return *Client::Ins()->Native;
}

bool HasRect(const Node* rect, std::string_view caller) {
    if (!rect) Log::Error("[AdModule]:{} Rect is NULL", caller);
    return rect != nullptr;
}

}  // namespace

void AdsModule::Init(const JsonLiteDB&, const JObject*, std::function<void()> done) {
    // Reported first, so that start-up does not wait for the host to set up its ads.
    done();
    Host().InitAds();
}

void AdsModule::Ready() {
    if (!Client::Ins()->Config->TVMode) return;
    // The type needs its namespace here, because the member of the same name hides it.
    VornAds = std::make_unique<twofold::VornAds>();
    VornAds->GetAd();
}

bool AdsModule::IsVideoReady(const std::string& placement) {
    return Host().IsVideoAdsReady(placement);
}

void AdsModule::ShowVideo(const std::string& placement, HostAnswer start, HostAnswer finish) {
    Host().ShowVideoAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowInter(const std::string& placement, HostAnswer start, HostAnswer finish) {
    Host().ShowInterAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowBanner(const std::string& placement, HostAnswer start, HostAnswer finish) {
    Host().ShowBannerAds(placement, std::move(start), std::move(finish));
}

void AdsModule::HideBanner() {
    Host().HideBannerAds();
}

void AdsModule::ShowNative(const Node* rect, const std::string& placement) {
    if (HasRect(rect, "ShowNative")) Host().ShowNativeAds(placement, GetCornerInfo(*rect));
}

void AdsModule::ShowFloat(const Node* rect, const std::string& placement) {
    if (HasRect(rect, "ShowFloat")) Host().ShowFloatAds(placement, GetCornerInfo(*rect));
}

void AdsModule::ShowBox(const Node* rect, const std::string& placement) {
    if (HasRect(rect, "ShowBox")) Host().ShowBoxAds(placement, GetCornerInfo(*rect));
}

void AdsModule::HideNative() {
    Host().HideNativeAds();
}

void AdsModule::HideFloat() {
    Host().HideFloatAds();
}

void AdsModule::HideBox() {
    Host().HideBoxAds();
}

// Without a canvas the world rectangle is taken as pixels. The top is measured from the upper
// edge, hence 1 minus the largest y. On a 1000 by 500 screen, pixels from (100, 50) to (300, 150)
// give about "0.1|0.7|0.2|0.2".
std::string AdsModule::GetCornerInfo(const Node& rect) {
    const Canvas* canvas = Canvas::RootOf(&rect);
    const Rect pixels = canvas ? canvas->ViewTransform().Apply(rect.WorldRect()) : rect.WorldRect();
    const Rect share{pixels.min / Screen::Size(), pixels.max / Screen::Size()};
    return Format("{0}|{1}|{2}|{3}", share.min.x, 1 - share.max.y, share.Width(), share.Height());
}

void AdsModule::UpdateAdsConfig() {
    Host().UpdateAdsConfig({{"IsRemoveAds", IsRemoveAds}});
}

void AdsModule::ShowVornAd(std::function<void(bool)> onReward) {
    if (!VornAds) return;
    // An ad whose reward is still unclaimed is shown without a new request. Once GetReward has
    // marked it as rewarded, another ad has to be fetched first.
    if (VornAdInfo() && !VornAdInfo()->IsRewarded) return PlatformServices::Ins()->Dialogs->ShowVornAd(onReward);
    WaitTip::Show();
    // On success the dialog takes over `onReward`. On failure no dialog opens, so the callback is
    // answered here with false. The waiting mark goes away first on both paths.
    VornAds->GetAd([onReward](bool ok, const VornAdInfoPtr&, const std::string& error) {
        WaitTip::Hide();
        if (ok) return PlatformServices::Ins()->Dialogs->ShowVornAd(onReward);
        Client::Ins()->Dialogs().ShowTip(error);
        if (onReward) onReward(false);
    });
}

void AdsModule::CloseVornAd() {
    if (VornAds) VornAds->GetAd();
}

}  // namespace twofold
