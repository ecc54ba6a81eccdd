#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace twofold {

class Character;
class HeroInfo;

// One part of a fighter. It signs up with the Character on its node, which passes on every change
// of the fighter's attributes.
class CharacterCom : public Component {
public:
    Character& C() const;

    virtual void OnApplyHeroInfo(const std::shared_ptr<HeroInfo>& /*heroInfo*/, bool /*applyIntensity*/) {}
    virtual void OnFinishApplyHeroInfo() {}
    virtual void OnHeroAttrChange(bool /*applyIntensity*/) {}
    // The fighter goes back to the pool and must forget its last fight.
    virtual void OnReset() {}

protected:
    void OnCreate() override;

    Ref<Character> c;
};

}  // namespace twofold
