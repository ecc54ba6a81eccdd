#pragma once

#include <functional>
#include <memory>

#include "client/player/CurrencyType.h"
#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

class Image;
class SkillInfo;
class SkillItem;
class Text;

// Sells a skill's next level or rank for the skill's own currency, or more for a video.
class UpSkillDialog : public UIBehaviour {
public:
    // `onRefresh` runs whenever the dialog has redrawn the skill.
    static void Show(std::shared_ptr<twofold::SkillInfo> skill, std::function<void()> onRefresh);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(std::shared_ptr<twofold::SkillInfo> skill, std::function<void()> onRefresh);

private:
    int SkillID() const;
    bool IsNextALevel() const;
    bool CanRiseOrTip() const;
    int Price() const;
    CurrencyType Currency() const;
    void RefreshItem();
    // By that many levels or, at a rank's last level, by one rank.
    void Raise(int levels);
    void BtnCost();
    void BtnAds();

    Ref<Text> txtTitle;
    Ref<Text> txtDes;
    Ref<Text> txtDiamondCost;
    Ref<Text> txtDiamondLv;
    Ref<Text> txtAdsLv;
    Ref<Text> details_;
    Ref<Image> currencyIcon_;
    Ref<twofold::SkillItem> SkillItem;
    // The video mark.
    Ref<Node> icon;

    std::shared_ptr<twofold::SkillInfo> SkillInfo;
    std::function<void()> action;
    RewardVideo video_{*this};
};

}  // namespace twofold
