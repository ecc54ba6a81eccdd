#pragma once

namespace twofold {

class Character;

enum class DamageType { Normal, Critical, Dodge, Cure };

// The one damage formula, shared by normal attacks and skills.
namespace DamageHelper {

// Hit, dodge, critical, critical damage and attack rate are ratings on which this means +100 %.
constexpr float kRatingScale = 1888;

// What the formula needs to know of one blow.
struct Blow {
    int attack = 0;
    int levelLead = 0;  // the attacker's level less the target's
    int hit = 0;
    int critical = 0;
    int criticalDamage = 0;
    int armor = 0;
    int dodge = 0;
    bool canDodge = true;
    bool canCritical = true;
};

struct Outcome {
    DamageType type;
    int damage;
};

// Rolls the dice for a blow.
Outcome Resolve(const Blow& blow);

// The damage that `maker` would do to `target`, who may show the number. Takes no HP.
int DamageCalc(const Character& maker, Character& target, int attack, bool isDedog, bool isCritical, bool isShowHUD);

}  // namespace DamageHelper
}  // namespace twofold
