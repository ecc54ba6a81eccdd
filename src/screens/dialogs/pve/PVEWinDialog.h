#pragma once

#include <vector>

#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

class PVERewardItem;
class Text;

// The cards won in the dungeon: shown, turned over and shuffled. Three are free to pick, and a video gives the rest.
class PVEWinDialog : public SingleUiBehaviour<PVEWinDialog> {
public:
    static constexpr float SHUFFLING_TIME = 4;

    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;
    // For a card that has just been taken.
    void ShowPicksLeft();

private:
    Routine Shuffle();
    Routine CloseLater();
    void BtnBaseReward();
    void BtnAllReward();
    void TakeAll();

    // Blocks touches while the cards are shuffled.
    Ref<Node> goMask;
    Ref<Node> goBottomBtn;
    // Stands in the buttons' place until they appear.
    Ref<Text> txtPicks;
    // The video mark.
    Ref<Node> icon;
    std::vector<Ref<Node>> trsItemsPos;
    std::vector<Ref<PVERewardItem>> ListPVERewardItems;
    bool isGetAllRewards = false;
    RewardVideo video_{*this};
};

}  // namespace twofold
