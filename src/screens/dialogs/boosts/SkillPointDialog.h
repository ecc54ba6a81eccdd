/*
 * Declares a dialog that charges COST diamonds or one video for GetSkillPoint points.
 */
#pragma once

#include <optional>

#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

class Slider;
class Text;

// Sells skill points for diamonds or a video.
class SkillPointDialog : public UIBehaviour {
public:
    static constexpr int COST = 100;
    // Public because the free function Grant in the .cpp reads it.
    static constexpr int GetSkillPoint = 10;

    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    void OnUpdate() override;
    void ShowPoints();
    void CostBtn();
    void AdsBtn();

    Ref<Text> txtCost;
    Ref<Text> txtReward;
    Ref<Text> txtPoints;
    Ref<Slider> sliPoints;
    // Empty until the first draw, so even a count of 0 differs from it.
    std::optional<int> shownPoints_;
    RewardVideo video_{*this};
};

}  // namespace twofold
