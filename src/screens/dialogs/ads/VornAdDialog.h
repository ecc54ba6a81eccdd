#pragma once

#include <functional>
#include <memory>

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class Image;
class VornAdInfo;

// Shows the maker's current own ad with the QR code of its link, and claims its reward.
class VornAdDialog : public UIBehaviour {
public:
    // Opens nothing without a current ad. `onReward`, which may be empty, learns the result of each claim.
    static void Show(std::function<void(bool)> onReward);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(std::function<void(bool)> callback);
    void OnUIClose() override;

private:
    void ShowPictures();
    Routine OfferWayBack();
    void BtnReward();

    Ref<Image> imgAd;
    Ref<Image> imgQRCode;
    Ref<Node> goBack;
    Ref<Node> goInstall;
    Ref<Node> goView;
    std::shared_ptr<VornAdInfo> info;
    std::function<void(bool)> onReward;
    bool isClaiming_ = false;
};

}  // namespace twofold
