#pragma once

#include <optional>
#include <string>

#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

class Slider;
class StatEvent;
class Text;

// Sells one timed boost, a portion at a time, for diamonds or a video, and shows how long it still runs.
class BoostDialog : public UIBehaviour {
public:
    static constexpr int COST = 10;

    void Bind(Binder& bind) override;
    void OnUIShow() override;

protected:
    struct Terms {
        float portionSeconds;
        float capSeconds;
        // Where the video button reports, and the stem of its labels.
        const StatEvent* statEvent;
        std::string statLabel;
    };

    explicit BoostDialog(Terms terms) : terms_(std::move(terms)) {}

    virtual float SecondsLeft() const = 0;
    virtual void AddPortion() = 0;
    // Follows each portion that was paid for or watched for and added time.
    virtual void OnGranted() {}
    virtual void BtnAds();
    // Within a few seconds of the cap a portion would add nothing: then says so.
    bool IsFullOrTip() const;

    Ref<Slider> sliTime;

private:
    void OnUpdate() override;
    void ShowTimeLeft();
    void BtnCost();
    void Grant();

    Terms terms_;
    Ref<Text> txtTime;
    Ref<Text> txtDiamondCost;
    Ref<Text> txtPortion;
    // Stands in for the time while the boost is off.
    Ref<Node> goIdle;
    std::optional<int> shownSecond_;
    RewardVideo video_{*this};
};

}  // namespace twofold
