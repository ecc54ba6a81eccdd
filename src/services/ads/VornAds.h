#pragma once

#include "engine/core/Object.h"
#include "engine/net/WebForm.h"
#include "services/ads/VornAdInfo.h"

namespace twofold {

// The client of the maker's advertising service, which the AdsModule of the TV edition owns.
class VornAds : public Object {
public:
    using AdCallback = std::function<void(bool ok, const VornAdInfoPtr& info, const std::string& error)>;
    using DataCallback = std::function<void(bool ok, const JToken& data, const std::string& error)>;

    void Init() { GetAd(); }
    // A failure keeps the previous ad.
    void GetAd(AdCallback onDone = {});
    // False during the configured hiding window.
    bool IsShow() const;

    // The fields that every request starts with.
    static WebForm NewForm();
    static void RequestAPI(const WebForm& form, const std::string& path, DataCallback onDone);

    // The last ad fetched, or null.
    VornAdInfoPtr AdInfo;
};

}  // namespace twofold
