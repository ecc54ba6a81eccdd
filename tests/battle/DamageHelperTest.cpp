/*
 * Checks the outcome of a single blow as DamageHelper::Resolve computes it: the damage after
 * armour, critical hits and dodges. Exact damage is checked where the outcome is certain. Chances
 * are measured by TimesIn101, which seeds the dice, repeats one blow 101,000 times and scales the
 * count to sides out of 101.
 */
#include "battle/fighters/DamageHelper.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Random.h"

namespace twofold {
namespace {

using DamageHelper::Blow;
using DamageHelper::Resolve;

// How often in 101 blows, the number of sides of the dice, the outcome is of that type.
double TimesIn101(const Blow& blow, DamageType type) {
    constexpr int kRounds = 1000;
    // A fixed seed makes each measurement repeatable, whichever tests ran before.
    Random::Seed(3);
    int count = 0;
    for (int i = 0; i < 101 * kRounds; ++i) count += Resolve(blow).type == type;
    return static_cast<double>(count) / kRounds;
}

TEST(DamageHelper, ArmourSoftensABlowAndNeverTurnsItIntoAHeal) {
    // The ordinary rows fit attack * attack / (attack + armor): 100 against 100 gives 10000 / 200
    // = 50, and against -50 gives 10000 / 50 = 200. A sum of zero or less leaves the attack as it
    // is, a real attack does at least 1, and the last two rows need more than 32 bits on the way,
    // the last being capped at the largest int.
    const struct {
        int attack, armor, damage;
    } cases[] = {
        {100, 100, 50},
        {100, 0, 100},
        {10, 1000, 1},
        {100, -50, 200},
        {100, -100, 100},
        {100, -500, 100},
        {0, 0, 0},
        {0, 50, 0},
        {1 << 20, 1 << 20, 1 << 19},
        {2'000'000'000, -1'999'999'999, std::numeric_limits<int>::max()},
    };
    for (const auto& [attack, armor, damage] : cases) {
        EXPECT_EQ(Resolve({.attack = attack, .armor = armor, .canCritical = false}).damage, damage)
            << attack << " against " << armor;
    }
}

TEST(DamageHelper, ACriticalIgnoresArmour) {
    // One and a half times the attack, rounded down: 151.5 becomes 151. In the next line the
    // rating of 1888 adds the whole attack once more, 150 + 100 = 250.
    EXPECT_EQ(Resolve({.attack = 101, .critical = 1888, .armor = 9999}).damage, 151);
    EXPECT_EQ(Resolve({.attack = 100, .critical = 1888, .criticalDamage = 1888}).damage, 250);
    // With no rating one side of the dice still wins. The spread of this count is about 0.03, so a
    // tolerance of 0.15 leaves ample room.
    EXPECT_NEAR(TimesIn101({.attack = 1}, DamageType::Critical), 1, 0.15);
    EXPECT_EQ(TimesIn101({.attack = 1, .critical = 1888, .canCritical = false}, DamageType::Critical), 0);
}

TEST(DamageHelper, LevelsAndRatingsDecideWhoMisses) {
    EXPECT_EQ(TimesIn101({}, DamageType::Dodge), 0);
    EXPECT_NEAR(TimesIn101({.dodge = 1}, DamageType::Dodge), 1, 0.15);
    // Ten levels behind cost 50 sides, five a level, and the hit rating in the next line takes all
    // of them back.
    EXPECT_NEAR(TimesIn101({.levelLead = -10}, DamageType::Dodge), 50, 1);
    EXPECT_EQ(TimesIn101({.levelLead = -10, .hit = 944}, DamageType::Dodge), 0);
    EXPECT_EQ(TimesIn101({.levelLead = -19, .canDodge = false}, DamageType::Dodge), 0);
    // Too great a gap in levels misses every time, even for a blow that cannot be dodged; at 19
    // levels the flag still protects it.
    EXPECT_EQ(TimesIn101({.levelLead = -21, .canDodge = false}, DamageType::Dodge), 101);
}

}  // namespace
}  // namespace twofold
