#pragma once

#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

class Text;

// Pays the gold earned while the player was away, or a multiple of it for a video. The offer stays open, across a
// kill or a quit, until the player takes it or closes the dialog (PlayerModule::KeepOfflineOffer).
class OffLineRewardDialog : public UIBehaviour {
public:
    // Does nothing after a short absence, and then ends the offer that the start kept.
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;
    void OnUIClose() override;

private:
    void BtnNormal();
    void BtnAds();
    void Finish();

    Ref<Text> txtTime;
    Ref<Text> txtReward;
    RewardVideo video_{*this};
};

}  // namespace twofold
