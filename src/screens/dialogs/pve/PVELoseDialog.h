#pragma once

#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

class Slider;
class Text;

// After a lost dungeon fight: leave, or go at the wounded boss again for a try or a video.
class PVELoseDialog : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    void OnOKClick();
    void OnReliveClick();
    void FightAgain();

    Ref<Text> txtBossHP;
    Ref<Slider> sliBossHP;
    Ref<Text> txtTries;
    Ref<Node> goFightBtn;
    Ref<Node> goAdBtn;
    RewardVideo video_{*this};
};

}  // namespace twofold
