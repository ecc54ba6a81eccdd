#pragma once

#include <vector>

#include "battle/fighters/CharacterCom.h"

namespace twofold {

// Marks a fighter made from a hero's template: one of the player's, or an opponent in the ladder.
class Hero : public CharacterCom {
public:
    // The heroes on the field. The modes empty it when they end.
    static inline std::vector<Ref<Hero>> HeroList;

    std::shared_ptr<HeroInfo> Info;

    // Takes a fighter from the pool, for the caller to place. Null when its template is missing.
    static Hero* CreateHero(const std::shared_ptr<HeroInfo>& heroInfo);

    void OnApplyHeroInfo(const std::shared_ptr<HeroInfo>& heroInfo, bool /*applyIntensity*/) override {
        Info = heroInfo;
    }
    void OnHeroAttrChange(bool applyIntensity) override;
    void OnReset() override;

protected:
    void OnCreate() override;

private:
    // The ladder renames its computer heroes.
    std::string ownName_;
};

}  // namespace twofold
