/*
 * Settles a blow in a fixed order: the dodge roll first, then the critical roll, and armour only
 * for a normal hit. DamageCalc gathers the ratings of both fighters for Resolve and leaves the HP
 * to its caller.
 */
#include "battle/fighters/DamageHelper.h"

#include <cstdint>

#include "battle/fighters/Amounts.h"
#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterAttack.h"
#include "battle/fighters/CharacterHealth.h"
#include "client/game/HeroInfo.h"
#include "engine/core/Random.h"

namespace twofold::DamageHelper {
namespace {

constexpr float kHitPerLevel = 0.05f;
constexpr float kCriticalFactor = 1.5f;
constexpr int kPercent = 100;

int RollPercent() {
    return Random::Range(0, kPercent + 1);
}
float Share(int rating) {
    return static_cast<float>(rating) / kRatingScale;
}

// Attack 100 against armour 100 gives 10000 / 200 = 50, and armour 0 lets all 100 through.
// Rounding up makes any positive attack do at least 1. The 64-bit parameters keep the square from
// overflowing an int.
int ThroughArmor(std::int64_t attack, std::int64_t armor) {
    if (attack <= 0) return 0;
    // Skills can push armour below zero, but not so far that the formula breaks.
    if (armor + attack <= 0) armor = 0;
    return TruncateToInt(std::ceil(static_cast<float>(attack * attack) / static_cast<float>(armor + attack)));
}

}  // namespace

Outcome Resolve(const Blow& blow) {
    const float levelShare = static_cast<float>(blow.levelLead) * kHitPerLevel;
    // With equal hit and dodge, an attacker five levels behind gets -0.25 + 1 = 0.75, so a roll
    // above 75 is a dodge.
    const int hitChance = FloorTimes(levelShare + 1 + Share(blow.hit - blow.dodge), kPercent);
    const int dodgeRoll = RollPercent();
    // A blow that cannot be dodged counts as a roll of 0, which passes every chance from 0 up.
    if ((blow.canDodge ? dodgeRoll : 0) > hitChance) return {DamageType::Dodge, 0};

    const int criticalRoll = RollPercent();
    if (blow.canCritical && criticalRoll <= FloorTimes(Share(blow.critical), kPercent)) {
        // A critical ignores armour. A critical damage rating of 944 is a share of 0.5, so the
        // factor is 2 and attack 100 does 200.
        return {DamageType::Critical,
                std::max(0, FloorTimes(Share(blow.criticalDamage) + kCriticalFactor, blow.attack))};
    }
    return {DamageType::Normal, ThroughArmor(blow.attack, blow.armor)};
}

int DamageCalc(const Character& maker, Character& target, int attack, bool isDedog, bool isCritical, bool isShowHUD) {
    const Outcome outcome = Resolve({
        .attack = attack,
        .levelLead = maker.HeroInfo->Level - target.HeroInfo->Level,
        .hit = maker.attack->Hit,
        .critical = maker.attack->Critical,
        .criticalDamage = maker.attack->CriticalDamage,
        .armor = target.health->Armor,
        .dodge = target.health->Dodge,
        .canDodge = isDedog,
        .canCritical = isCritical,
    });
    if (isShowHUD) target.health->ShowDamageHUD(outcome.type, outcome.damage);
    return outcome.damage;
}

}  // namespace twofold::DamageHelper
