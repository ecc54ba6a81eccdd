#pragma once

#include <string>

#include "battle/fighters/CharacterCom.h"
#include "battle/fighters/DamageHelper.h"
#include "battle/fighters/TimedBonus.h"
#include "engine/assets/Template.h"
#include "engine/async/Routine.h"
#include "engine/core/Signal.h"

namespace twofold {

class HUDBar;

// A fighter's HP and defences. It takes damage and healing, shows them, dies and comes back.
class CharacterHealth : public CharacterCom {
public:
    // HP of a fighter whose record has not been applied yet.
    static constexpr int kUnsetHP = -1;

    int HP = kUnsetHP;
    int MaxHP = 0;
    int Armor = 0;
    int Dodge = 0;
    std::shared_ptr<HeroInfo> Info;
    Ref<HUDBar> hudBar;
    // Once per death, inside the killing blow.
    Signal<Character&> OnDeath;

    bool IsAlive() const;
    bool IsHero() const;
    // HP as a share of MaxHP.
    float Share() const;
    // Sets the HP of a living fighter without any show.
    void SetHP(int hp);

    // A normal attack.
    void Damage(Character& maker);
    // Damage that has already been worked out.
    void RealDamage(Character& maker, int realDamge);
    void Cure(int hp);
    // Kills the fighter, unless it is a hero of the campaign.
    void DoDeath();
    void Relive();
    // A change that takes itself back after `seconds`.
    void AddArmor(int amount, float seconds);
    void ShowDamageHUD(DamageType damageType, int damage);

    void OnApplyHeroInfo(const std::shared_ptr<HeroInfo>& heroInfo, bool applyIntensity) override;
    void OnReset() override { HP = kUnsetHP; }
    void OnUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanBeHit() const;
    void LoseHP(Character& maker, int amount);
    void Death();
    void RefreshArmor();

    void MiscEff(const Character& maker);
    void SpawnHitEff(const Character& maker);
    void SpawnHUDText(const TemplatePtr& model, std::string str);
    Routine SpawnBar();
    void InitBar();

    TimedBonus<int> armorBonus_;
};

}  // namespace twofold
