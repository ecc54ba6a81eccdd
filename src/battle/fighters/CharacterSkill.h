#pragma once

#include <vector>

#include "battle/fighters/CharacterCom.h"
#include "battle/fighters/Stun.h"
#include "battle/skills/Skill.h"

namespace twofold {

// Runs the cooldowns of a fighter's skills, and casts the ready ones while it stands and attacks.
class CharacterSkill : public CharacterCom {
public:
    std::vector<Skill> Skills;
    // False while stunned.
    bool IsActive = true;

    void Bind(Binder& bind) override;
    void Dizz(float time);

    // Restarts every cooldown.
    void OnApplyHeroInfo(const std::shared_ptr<HeroInfo>& heroInfo, bool applyIntensity) override;
    void OnUpdate() override;

protected:
    void OnDisable() override { stun_.Clear(); }

private:
    bool IsWorthCasting(Skill& skill) const;
    bool IsAnyOpponentAlive() const;

    Stun stun_;
};

}  // namespace twofold
