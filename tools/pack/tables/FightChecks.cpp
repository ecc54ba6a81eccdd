/*
 * Rejects level tables whose fights could not be fought or won. One walk goes over the campaign
 * and one over the dungeon; each scales its enemies from their Hero rows and carries state from
 * row to row, so the order of the rows matters. Two tutorial fights also get a worst-case
 * estimate: how long level-1 heroes need to kill all enemies, then how much damage those enemies
 * could deal in that time.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "pack/tables/TableChecks.h"

namespace twofold {
namespace {

constexpr int kEnemyColumns = 5;
// Each level of difference takes five points off the chance to hit.
constexpr int kUnhittableLead = 20;
constexpr int kFirstDungeonLevel = 1001;
// The dungeon's 30 seconds, less a generous walk.
constexpr double kDungeonFightSeconds = 20;

constexpr double kRatingScale = 1888;
constexpr double kAttacksPerSecond = 1.2;
constexpr double kCriticalFactor = 1.5;
// No enemy's skill hits one hero more often than this in one cast.
constexpr int kMostHitsPerCast = 4;

// The attributes may be scaled copies, while attack rate and skills are still read from the row,
// so a level's factors never reach them. The row is borrowed from the tables, which must outlive
// the fighter.
struct Fighter {
    const SourceRow* row;
    double hp;
    double attack;
    double armor;

    // Grows evenly with the rating: 0 gives 1.2 attacks a second, 1888 gives 2.4.
    double AttacksPerSecond() const { return (row->Number("attr_AttackRate") / kRatingScale + 1) * kAttacksPerSecond; }
};

Fighter Unscaled(const SourceRow& row) {
    return {&row, row.Number("attr_HP"), row.Number("attr_Attack"), row.Number("attr_Armor")};
}

// An enemy as a campaign or dungeon level scales it.
Fighter EnemyOf(const GameTables& tables, const SourceRow& level, int id) {
    const Fighter base = Unscaled(tables["Hero"].Referenced(id, level));
    level.Require(base.row->Int("Type") != 0, fmt::format("{} is a hero, not an enemy", id));
    const Fighter enemy{base.row, std::floor(base.hp * level.Number("HPParam")),
                        std::floor(base.attack * level.Number("AttackParam")),
                        std::floor(base.armor * level.Number("ArmorParam"))};
    // Tested after rounding down: 3 HP x 0.3 = 0.9 becomes 0 and is refused. Armor may be 0.
    level.Require(enemy.hp >= 1 && enemy.attack >= 1,
                  fmt::format("the scaled HP and attack of {} must be at least 1", id));
    level.Require(std::max({enemy.hp, enemy.attack, enemy.armor}) <= std::numeric_limits<int>::max(),
                  fmt::format("the scaled attributes of {} overflow", id));
    return enemy;
}

std::vector<Fighter> EnemiesOf(const GameTables& tables, const SourceRow& map) {
    std::vector<Fighter> enemies;
    for (int column = 0; column < kEnemyColumns; ++column) {
        // An id of 0 marks an unused column, and gaps between used ones are allowed.
        if (const int id = map.Int(fmt::format("Enemy{}", column)); id != 0)
            enemies.push_back(EnemyOf(tables, map, id));
    }
    map.Require(!enemies.empty(), "a level needs an enemy");
    return enemies;
}

// With plain attacks only, none of them critical.
double SecondsToKill(const std::vector<Fighter>& heroes, const Fighter& enemy) {
    double damagePerSecond = 0;
    for (const Fighter& hero : heroes) {
        // Armor equal to the attack halves a hit: 100 x 100 / (100 + 100) = 50. Without armor the
        // hit does the full 100.
        damagePerSecond += hero.AttacksPerSecond() * hero.attack * hero.attack / (hero.attack + enemy.armor);
    }
    return enemy.hp / damagePerSecond;
}

// With every hit critical and every skill ready from the start.
double MostDamage(const GameTables& tables, const Fighter& enemy, double seconds) {
    // The extra one is the attack at the very start: 10 s at 1.2 a second make 12 + 1 = 13.
    double attacks = std::floor(seconds * enemy.AttacksPerSecond()) + 1;
    for (const int id : enemy.row->Ints("SkillID")) {
        const SourceRow& skill = tables["Skill"].At(id);
        const std::vector<double> percent = skill.Numbers("AttackParam");
        const std::vector<double> cooldown = skill.Numbers("CDTime");
        if (percent.empty() || cooldown.empty()) continue;
        // A cast counts as 4 hits, each worth its percentage of a plain attack. In 20 s a cooldown
        // of 6 s allows 3 + 1 casts, so at 150 % they add 4 x 4 x 1.5 = 24 attacks.
        attacks += (std::floor(seconds / cooldown[0]) + 1) * kMostHitsPerCast * percent[0] / 100;
    }
    // The heroes' armor is left out, which keeps this estimate on the high side.
    return attacks * kCriticalFactor * enemy.attack;
}

// How long level-1 heroes of the first few professions need, without equipment or luck, to win with nobody falling.
// Infinite when that is not certain.
double SecondsToSureWin(const GameTables& tables, int professions, const std::vector<Fighter>& enemies,
                        int enemyLevel) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // Against a higher level any number of attacks in a row may miss.
    if (enemyLevel > 1) return kNever;
    std::vector<Fighter> heroes;
    for (int profession = 1; profession <= professions; ++profession) {
        heroes.push_back(Unscaled(tables["Hero"].At(HeroId(profession, 1))));
    }
    double seconds = 0;
    // Enemies are killed one after another by all heroes together, yet below each of them deals
    // damage for the whole fight.
    for (const Fighter& enemy : enemies) seconds += SecondsToKill(heroes, enemy);
    double damage = 0;
    for (const Fighter& enemy : enemies) damage += MostDamage(tables, enemy, seconds);
    // All the damage is held against the hero with the fewest HP, and damage equal to those HP
    // already counts as a loss.
    return damage < std::ranges::min(heroes, {}, &Fighter::hp).hp ? seconds : kNever;
}

void RequireHittable(const SourceRow& row, int enemyLevel, int heroLevel) {
    row.Require(enemyLevel >= 1 && enemyLevel - heroLevel < kUnhittableLead,
                fmt::format("a hero of level {} must be able to hit an enemy of level {}", heroLevel, enemyLevel));
}

void CheckCampaign(const GameTables& tables) {
    const SourceTable& maps = tables["Map"];
    maps.RequireKeysFrom(kFirstMap, kBossEvery + 1);
    // Normal levels come by themselves and cannot be left, so whoever beat the last boss must be able to win them.
    int heroLevel = 1;
    for (const SourceRow& map : maps.Rows()) {
        const bool isBoss = (map.Int("MapID") - kFirstMap + 1) % kBossEvery == 0;
        map.Require(map.Int("MapType") == (isBoss ? 1 : 0), "every fourth level is a boss, and no other");
        map.Require(map.Int("MapLevel") >= 1, "MapLevel must be at least 1");
        // Called for its checks alone; the enemies are not needed here.
        EnemiesOf(tables, map);
        RequireHittable(map, map.Int("EnemyLevel"), heroLevel);
        // Set only after the boss itself was measured against the former level. Beating a boss of
        // level 20 allows enemies up to level 39 until the next boss is beaten.
        if (isBoss) heroLevel = std::min(map.Int("EnemyLevel"), kTopHeroLevel);
    }
    maps.Rows().back().Require(maps.Rows().back().Int("MapType") == 0, "the last level must be a normal one");

    const SourceRow& firstBoss = maps.At(kFirstBossMap);
    firstBoss.Require(
        std::isfinite(SecondsToSureWin(tables, 1, EnemiesOf(tables, firstBoss), firstBoss.Int("EnemyLevel"))),
        "the boss tutorial needs a lone level-1 Soldier to win here, whatever the dice");
}

void CheckDungeon(const GameTables& tables) {
    const SourceTable& levels = tables["PVE"];
    levels.RequireKeysFrom(kFirstDungeonLevel, 1);
    int chapter = 1;
    int index = 1;
    for (const SourceRow& level : levels.Rows()) {
        level.Require(
            level.Int("Chapters") == chapter && level.Int("MapIndex") == index && index <= level.Int("MapCount"),
            fmt::format("this must be level {} of chapter {}", index, chapter));
        // Compares the old index, then advances it. With a MapCount of 3 the index runs 1, 2, 3
        // and starts at 1 again in the next chapter.
        if (index++ == level.Int("MapCount")) {
            ++chapter;
            index = 1;
        }
        EnemyOf(tables, level, level.Int("BossID"));
        RequireHittable(level, level.Int("BossLevel"), kTopHeroLevel);
    }
    levels.Rows().back().Require(index == 1, "the last chapter is not complete");

    const SourceRow& first = levels.At(kFirstDungeonLevel);
    const Fighter boss = EnemyOf(tables, first, first.Int("BossID"));
    // An uncertain win takes infinitely long and so fails this comparison too.
    first.Require(SecondsToSureWin(tables, kProfessions, {boss}, first.Int("BossLevel")) <= kDungeonFightSeconds,
                  "the dungeon tutorial needs five level-1 heroes to win here in time, whatever the dice");
}

}  // namespace

void CheckFightTables(const GameTables& tables) {
    CheckCampaign(tables);
    CheckDungeon(tables);
}

}  // namespace twofold
