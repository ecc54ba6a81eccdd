#pragma once

#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

class Text;
enum class LotteryType;

// Sells draws of equipment for fragments, diamonds or a video, and gives the day's free diamonds. The draws and the
// daily counters are the PrizeModule's.
class LotteryDialog : public SingleUiBehaviour<LotteryDialog> {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

    void ReFresh();
    // Brings back the video marks, which are hidden while a tutorial runs.
    void ReFreshIcon() { ShowVideoMarks(true); }

private:
    void ShowVideoMarks(bool show);
    void Draw(LotteryType type);
    void DrawTenForTasks(LotteryType type);

    void OnExitBtnClick() { Close(); }
    void OnRuleBtnClick();
    void onADsClick();
    void OnOncePrizeClick();
    void OnTenPrizeClick();
    void OnAdsPrizeTenClick();
    void OnDiamondPrizeTenClick();

    // The free-diamond offers left today, and what the next one pays.
    Ref<Text> todayCardDiamondTime1;
    Ref<Text> todayCardDiamondTime2;

    Ref<Text> PotCount;
    Ref<Text> ADsPrizeLeft;
    Ref<Text> oncePrice_;
    Ref<Text> tenPrice_;
    Ref<Text> diamondPrice_;
    Ref<Node> icon_1;
    Ref<Node> icon_2;

    RewardVideo video_{*this};
};

}  // namespace twofold
