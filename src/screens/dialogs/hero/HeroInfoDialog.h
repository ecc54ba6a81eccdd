#pragma once

#include <array>
#include <memory>

#include "client/attr/AttrType.h"
#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class HeroInfo;
class Image;
class Text;

// A hero's ten attributes, with everything that it wears and has learnt counted in.
class HeroInfoDialog : public UIBehaviour {
public:
    static void Show(std::shared_ptr<HeroInfo> info);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(const std::shared_ptr<HeroInfo>& info);

private:
    Ref<Image> imgHeroIcon;
    Ref<Text> txtProfession;
    Ref<Text> txtLv;
    // In the order of kAttrTypes.
    std::array<Ref<Text>, kAttrTypes.size()> values_;
};

}  // namespace twofold
