#pragma once

#include <vector>

#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

class DailyActivityBox;
class Slider;
class Text;

// The day's activity tasks, and the bar of boxes that their points fill. One video a day doubles the points.
class DailyActivityDialog : public SingleUiBehaviour<DailyActivityDialog> {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;
    // Redraws the bar and the boxes.
    void InitPage();

private:
    // The bar, the boxes and the list.
    void Redraw();
    void DoubleBtn();

    std::vector<Ref<DailyActivityBox>> DailyActivityBoxs;
    Ref<Slider> DailyActivitySlider;
    Ref<Text> points_;
    Ref<Node> DoubleBtnImage;
    RewardVideo video_{*this};
};

}  // namespace twofold
