#pragma once

#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

class Text;

// Pays the gold earned while the player was away, or a multiple of it for a video.
class OffLineRewardDialog : public UIBehaviour {
public:
    // Does nothing after a short absence.
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    void BtnNormal();
    void BtnAds();
    void Finish();

    Ref<Text> txtTime;
    Ref<Text> txtReward;
    RewardVideo video_{*this};
};

}  // namespace twofold
