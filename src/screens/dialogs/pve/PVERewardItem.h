#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace twofold {

class EquipItem;
class Image;
class PVEReward;
class Text;

// One of the cards in the dungeon's win dialog.
class PVERewardItem : public Component {
public:
    static constexpr float kFlipSeconds = 0.8f;

    void Bind(Binder& bind) override;
    void SetData(std::shared_ptr<twofold::PVEReward> reward);
    void FlipItem();
    // Turns the card face up and pays it, unless it is taken or, without `Ads`, the free picks are used up.
    void GetReward(bool Ads);

private:
    void OnClick() { GetReward(false); }

    // What turns, and the back that covers it.
    Ref<Node> card_;
    Ref<Node> goBG;
    Ref<Node> goTaken;
    Ref<Image> imgIcon;
    Ref<Text> txtNum;
    Ref<twofold::EquipItem> EquipItem;
    std::shared_ptr<twofold::PVEReward> PVEReward;
};

}  // namespace twofold
