#pragma once

#include "client/game/GameEnums.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace twofold {

class Image;
class Text;

// The cover over a page whose profession is locked (UI/Pages/UnlockPanel). It states the profession's rule, and unlocks
// it, with a free first card: at once when the rule is met, and else after a video.
class UnlockPanel : public Component {
public:
    void Bind(Binder& bind) override;
    // Shows the cover exactly when that profession is locked.
    void Show(ProfessionType type);

    // The page should be built again.
    Signal<> unlocked;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowRule();
    void BtnNoBuyUnlockHero();
    void BtnAdsUnlockHero();
    void Unlock(ProfessionType type);

    Ref<Node> BuyIcon;
    Ref<Text> BuyDesc;
    Ref<Image> portrait_;
    Ref<Text> heroName_;
    // Whether the video is also offered during a boss fight.
    bool videoInAnyMode_ = false;
    ProfessionType type_ = ProfessionType::Soldier;
};

}  // namespace twofold
