#pragma once

#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

class Text;

// Sells a heap of gold for diamonds, or gives twice as much for a video.
class AddCoinDialog : public SingleUiBehaviour<AddCoinDialog> {
public:
    static constexpr int COST = 10;

    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    void BtnNormal();
    void BtnAds();
    void Grant(double factor);

    Ref<Text> txtCost;
    Ref<Text> txtReward;
    // The video mark.
    Ref<Node> icon;
    RewardVideo video_{*this};
};

}  // namespace twofold
