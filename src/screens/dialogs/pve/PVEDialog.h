#pragma once

#include <vector>

#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

class Image;
class PVEItem;
class Text;

// The way into the dungeon: its chapters, the next boss and the day's tries.
class PVEDialog : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    void Refresh();
    void BtnFight();
    void BtnAd();
    void BtnRule();

    std::vector<Ref<PVEItem>> ListPveItems;
    Ref<Node> goFightBtn;
    Ref<Node> goAdBtn;
    Ref<Text> txtTip;
    Ref<Image> imgTitle;
    RewardVideo video_{*this};
};

}  // namespace twofold
