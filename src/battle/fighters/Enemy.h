#pragma once

#include <vector>

#include "battle/fighters/CharacterCom.h"

namespace twofold {

// Marks a monster or a boss.
class Enemy : public CharacterCom {
public:
    // The monsters on the field, waiting and fallen ones included. The modes empty it.
    static inline std::vector<Ref<Enemy>> Enemies;

    std::shared_ptr<HeroInfo> Info;

    // Takes a fighter from the pool, for the mode to place. Null when its template is missing.
    static Enemy* CreateEnemy(const std::shared_ptr<HeroInfo>& heroInfo);
    static void Clear() { Enemies.clear(); }

    void OnApplyHeroInfo(const std::shared_ptr<HeroInfo>& heroInfo, bool /*applyIntensity*/) override {
        Info = heroInfo;
    }

protected:
    void OnDestroy() override;
};

}  // namespace twofold
