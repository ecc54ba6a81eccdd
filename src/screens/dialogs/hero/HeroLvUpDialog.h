#pragma once

#include <memory>

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class HeroInfo;
class Image;
class Text;

// Celebrates a profession's new best level. The game stands still for as long as it is shown.
class HeroLvUpDialog : public UIBehaviour {
public:
    static void Show(std::shared_ptr<HeroInfo> info);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(const std::shared_ptr<HeroInfo>& info);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> imgHeroIcon;
    Ref<Text> txtNowLv;
    Ref<Text> txtBeforeAtk;
    Ref<Text> txtBeforeDefense;
    Ref<Text> txtBeforeHp;
    Ref<Text> txtAfterAtk;
    Ref<Text> txtAfterDefense;
    Ref<Text> txtAfterHp;
};

}  // namespace twofold
