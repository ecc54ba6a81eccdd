#pragma once

#include <memory>
#include <string>

#include "client/core/BaseModule.h"
#include "services/ads/VornAds.h"
#include "services/bridge/HostAnswer.h"

namespace twofold {

class Node;

// The game's face towards advertising: the host's ads, and in the TV edition the maker's own.
class AdsModule : public BaseModule {
public:
    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;
    void Ready() override;

    bool IsVideoReady(const std::string& placement);
    // The answer to `finish` carries "Status": true when the video was watched to the end.
    void ShowVideo(const std::string& placement, HostAnswer start = {}, HostAnswer finish = {});
    void ShowInter(const std::string& placement, HostAnswer start = {}, HostAnswer finish = {});
    void ShowBanner(const std::string& placement, HostAnswer start = {}, HostAnswer finish = {});
    void HideBanner();

    // These lie over the node's rectangle, as its canvas shows it.
    void ShowNative(const Node* rect, const std::string& placement);
    void ShowFloat(const Node* rect, const std::string& placement);
    void ShowBox(const Node* rect, const std::string& placement);
    void HideNative();
    void HideFloat();
    void HideBox();
    // "left|top|width|height" as shares of the screen, written in the interface culture.
    static std::string GetCornerInfo(const Node& rect);

    void UpdateAdsConfig();

    // The current own ad, or null.
    VornAdInfoPtr VornAdInfo() const { return VornAds ? VornAds->AdInfo : nullptr; }
    bool IsVornAdReady() const { return VornAds && VornAds->IsShow(); }
    void ShowVornAd(std::function<void(bool)> onReward);
    // The dialog calls it when it closes, so that the next ad is at hand.
    void CloseVornAd();

    // Only in the TV edition.
    std::unique_ptr<twofold::VornAds> VornAds;
    bool IsRemoveAds = false;
};

}  // namespace twofold
