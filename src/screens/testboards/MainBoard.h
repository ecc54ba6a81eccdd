#pragma once

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

// A developer's page with one button for each call of the platform services. Their answers go to the log.
class MainBoard : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;

private:
    void OnLogin();
    void OnOrder();
    void OnShowBannerAd();
    void OnHideBannerAd();
    void OnShowInterAd();
    void OnShowRewardAd();
    void OnShowNativeAd();
    void OnHideNativeAd();
    void OnShowFloatAd();
    void OnHideFloatAd();
    void OnLocalizationTestClick();

    // Where those two ads go.
    Ref<Node> nativeAd;
    Ref<Node> floatAd;
};

}  // namespace twofold
