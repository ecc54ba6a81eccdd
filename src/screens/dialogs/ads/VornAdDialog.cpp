/*
 * Shows the current ad from AdsModule and lets the player claim its reward. The pictures arrive
 * through a callback and the way back appears after a delay, so both run beside the dialog. A
 * granted claim closes it, and each closing is passed on to AdsModule.
 */
#include "screens/dialogs/ads/VornAdDialog.h"

#include "client/core/Client.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/ModMenu.h"
#include "services/ads/AdsModule.h"

namespace twofold {
namespace {

constexpr float kSecondsBeforeBack = 3;

// An image without a sprite would be a blank box.
void ShowIfThere(Image& image, const std::shared_ptr<const Sprite>& sprite) {
    image.SetSprite(sprite);
    image.GetNode()->SetActive(sprite != nullptr);
}

}  // namespace

void VornAdDialog::Show(std::function<void(bool)> onReward) {
    // OnUIShowArgs uses the ad without testing it, so the dialog must not open when there is none.
    if (!Client::Ins()->Ads->VornAdInfo()) return;
    ModMenu::Ins()->Overlay({kAlphaBGBlock, "UI/VornAdDialog"}, UIArgs::For<VornAdDialog>(std::move(onReward)));
}

void VornAdDialog::Bind(Binder& bind) {
    bind.Field("imgAd", imgAd);
    bind.Field("imgQRCode", imgQRCode);
    bind.Field("goBack", goBack);
    bind.Field("goInstall", goInstall);
    bind.Field("goView", goView);
    bind.Action("BtnReward", &VornAdDialog::BtnReward);
    bind.Action("Close", &VornAdDialog::Close);
}

void VornAdDialog::OnUIShowArgs(std::function<void(bool)> callback) {
    onReward = std::move(callback);
    info = Client::Ins()->Ads->VornAdInfo();
    info->LoadADTextureAysnc([self = Ref(this)] {
        // The pictures may arrive after the dialog is gone.
        if (self) self->ShowPictures();
    });
    goInstall->SetActive(info->ADType == VornAdType::Install);
    goView->SetActive(info->ADType == VornAdType::View);
    StartRoutine(OfferWayBack());
}

void VornAdDialog::OnUIClose() {
    Client::Ins()->Ads->CloseVornAd();
}

void VornAdDialog::ShowPictures() {
    ShowIfThere(*imgAd, info->ADTexture);
    ShowIfThere(*imgQRCode, info->QRCodeTexture);
}

Routine VornAdDialog::OfferWayBack() {
    goBack->SetActive(false);
    co_await RealSeconds(kSecondsBeforeBack);
    goBack->SetActive(true);
}

void VornAdDialog::BtnReward() {
    // Ignores further taps until the running claim is answered.
    if (isClaiming_) return;
    if (info->IsRewarded) return CommonTip::Show("奖励已经领取过啦");
    isClaiming_ = true;
    // The callback is copied into the lambda, so the caller gets the answer even if the dialog no
    // longer exists. A refused claim clears the flag and leaves the dialog open for another try.
    info->GetReward([self = Ref(this), onReward = onReward](bool isGranted) {
        if (self) {
            self->isClaiming_ = false;
            if (isGranted) self->Close();
        }
        if (onReward) onReward(isGranted);
    });
}

TWOFOLD_COMPONENT(VornAdDialog);

}  // namespace twofold
