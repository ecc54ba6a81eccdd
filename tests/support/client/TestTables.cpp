/*
 * Builds the small game data in memory, in the same column and row form as the real tables.
 * MakeTestTables joins the hero, skill and map tables with those that the Add functions write into
 * the same object. Tables refer to each other by number: heroes to skills, maps to enemies,
 * transfer levels to their bonuses. A changed ID must therefore change in each table that uses it.
 * Rows carry no column names, so their values must stay in the order of the column list.
 */
#include "support/client/TestTables.h"

#include <algorithm>
#include <string>

namespace twofold {
namespace {

constexpr int kProfessions = 5;
// Shared by the heroes, the equipment attributes and the purchase table, so that they cover the
// same levels.
constexpr int kLevels = 50;

// One row for each number from 1 to `count`.
template <class MakeRow>
JArray Rows(int count, MakeRow makeRow) {
    JArray rows;
    // Counts from 1, so a table that needs a zero-based key has to subtract 1 itself.
    for (int number = 1; number <= count; ++number) rows.Add(makeRow(number));
    return rows;
}

JObject Heroes() {
    // Indexed by profession - 1. The 3 and 4 match the hand types of the sword and the bow in
    // EquipData; no item there has hand type 1 or 2.
    const int weapons[kProfessions] = {3, 4, 1, 1, 2};
    JArray rows;
    for (int profession = 1; profession <= kProfessions; ++profession) {
        // Skill lists are joined with "|". Profession 1 gets two skills; profession 4, for
        // example, gets only 401.
        const std::string skills = profession == 1 ? "101|102" : std::to_string(profession * 100 + 1);
        // The ID is profession x 1000 + level, so profession 2 fills 2001 to 2050.
        rows.AddRange(Rows(kLevels, [&](int level) {
            return JArray{profession * 1000 + level,
                          profession,
                          weapons[profession - 1],
                          level,
                          "Hero",
                          0,
                          100 * level,
                          100 * level,
                          10,
                          1.0f,
                          1,
                          3,
                          skills};
        }));
    }
    rows.Add(JArray{6001, 6, 0, 1, "Slime", 1, 100, 10, 0, 1.0f, 1, 2, ""});
    rows.Add(JArray{7001, 7, 0, 1, "Ogre", 2, 1000, 20, 5, 1.0f, 2, 2, ""});
    return MakeTable({"ID", "ProfessionType", "MainEquipType", "Lv", "Name", "Type", "attr_HP", "attr_Attack",
                      "attr_Armor", "attr_AttackRate", "attr_AttackRange", "attr_MoveSpeed", "SkillID"},
                     rows);
}

JObject Skills() {
    JArray rows;
    rows.Add(
        JArray{101, "Slash", "Deals #1% for #2s#3", "100|10|50", "2|1|0", "10|-0.1|-0.5", "1|100|20", "2|50|25", 1});
    // These share one plain row. Skill 102 alone unlocks at level 5, which gives the first
    // profession a skill that it lacks at the start.
    for (const int id : {102, 201, 301, 401, 501}) {
        rows.Add(JArray{id, "Skill", "Deals #1%", "100|1|0", "", "", "1|100|20", "2|50|25", id == 102 ? 5 : 1});
    }
    return MakeTable(
        {"ID", "Name", "Description", "AttackParam", "Param1", "CDTime", "UpLevelCost", "UpRankCost", "UnlockLevel"},
        rows);
}

JObject Maps() {
    return MakeTable({"MapID", "MapType", "MapLevel", "Enemy0", "Enemy1", "Enemy2", "EnemyLevel", "AttackParam",
                      "ArmorParam", "HPParam", "OutGold", "Offine"},
                     Rows(13, [](int level) {
                         // True for levels 4, 8 and 12. Level 4 becomes map 1004 with type 1,
                         // enemy 7001 in the first slot, 40 gold and 12 offline.
                         const bool boss = level % 4 == 0;
                         return JArray{1000 + level, boss ? 1 : 0, level, boss ? 7001 : 6001, 0,        6001, level,
                                       1.0f,         1.0f,         1.0f,  10 * level,         3 * level};
                     }));
}

void AddEquipment(JObject& data) {
    data["EquipData"] = MakeTable({"ID", "Name", "Type", "HandType", "MinLevel"},
                                  {JArray{1, "Sword", 0, 3, 1}, JArray{2, "Bow", 0, 4, 1}, JArray{3, "Helmet", 1, 0, 1},
                                   JArray{4, "Suit", 2, 0, 1}, JArray{5, "Shoes", 3, 0, 1}, JArray{6, "Ring", 4, 0, 1},
                                   JArray{7, "Great Ring", 4, 0, 10}});
    data["EquipAttr"] =
        MakeTable({"Level", "HP", "Attack", "Armor", "AttackRate", "Critical", "CriticalDamage", "Hit", "Dodge"},
                  Rows(kLevels, [](int level) {
                      const int base = 100 * level;
                      return JArray{level, base, base, base, base, base, base, base, base};
                  }));
    // Slots 1 to 5 become types 0 to 4, the types that EquipData uses. Each has an attack rate of
    // 1 and an HP rate of 0.5; the other rates are 0.
    data["EquipRate"] = MakeTable({"Type", "AttackRate", "ArmorRate", "HPRate", "AttackRateRate", "CriticalRate",
                                   "CriticalDamageRate", "HitRate", "DodgeRate"},
                                  Rows(5, [](int slot) { return JArray{slot - 1, 1, 0, 0.5f, 0, 0, 0, 0, 0}; }));
    // The probabilities add up to 100, so each reads as a percentage. Attribute counts are text
    // because some offer a choice, such as "1|2".
    data["EquipGrade"] = MakeTable({"GradeLevel", "Probability", "AttrRate", "AttrCount", "ExtraAttrCount"},
                                   {JArray{0, 50, 1, "1", "0"}, JArray{1, 25, 2, "1|2", "1"},
                                    JArray{2, 15, 3, "2", "2"}, JArray{3, 7, 4, "2", "3"}, JArray{4, 3, 5, "3", "4"}});
    data["EquipSpecial"] = MakeTable({"ID", "Name", "AddValue", "Random", "Attack", "Dodge"},
                                     {JArray{1, "Fury", 2, "0.8|1.2", 5, 0}, JArray{2, "Grace", 1, "0.8|1.2", 0, 7}});
}

void AddTransfer(JObject& data) {
    // Must stay below 100: the two paths use IDs that lie 100 apart, and more levels would make
    // them overlap.
    constexpr int kPathLevels = 10;
    JArray abilities;
    JArray levels;
    for (int level = 1; level <= kPathLevels; ++level) {
        abilities.Add(JArray{100 + level, level, "attack " + std::to_string(level), 0, 10});
        abilities.Add(JArray{200 + level, level, "health " + std::to_string(level), 50, 0});
        for (int profession = 1; profession <= kProfessions; ++profession) {
            const int id = profession * 1000 + level;
            const int exp = 10 * level * level;
            // Profession 2 at level 3 needs 90 experience and gets rows 2103 and 2203. The first
            // points to ability 103 twice and then to skill bonus 10003; the second points to
            // ability 203 three times.
            levels.Add(
                JArray{id + 100, "", "Fierce", "", level, exp, profession, 1, 100 + level, 100 + level, 10000 + level});
            levels.Add(
                JArray{id + 200, "", "Sturdy", "", level, exp, profession, 2, 200 + level, 200 + level, 200 + level});
        }
    }
    data["TransferAttr"] = MakeTable({"ID", "Level", "Desc", "HP", "Attack"}, abilities);
    data["TransferSkill"] = MakeTable(
        {"ID", "Type", "Level", "Desc", "SkillID", "SkillValue", "SkillEffect"}, Rows(kPathLevels, [](int level) {
            return JArray{10000 + level, 1, level, "slash " + std::to_string(level), "101", 20, 0.5f};
        }));
    data["Transfer"] = MakeTable({"ID", "Icon", "Title", "Desc", "Level", "Exp", "ProfessionType",
                                  "ProfessionTransferType", "SkillAdd1", "SkillAdd2", "SkillAdd3"},
                                 levels);
}

void AddActivities(JObject& data) {
    // The goals 1004 and 1008 are the IDs of the first two boss maps in the Map table.
    data["Task"] =
        MakeTable({"ID", "Flag", "Type", "Icon", "Title", "Desc", "Goal", "Reward"},
                  {JArray{1, 0, 0, 1, "First boss", "", 1004, 10}, JArray{2, 0, 0, 1, "Second boss", "", 1008, 20},
                   JArray{101, 0, 1, 2, "Watch", "", 1, 5}, JArray{102, 0, 2, 3, "Train", "", 2, 5},
                   JArray{201, 1, 2, 0, "Train", "", 1, 5}, JArray{202, 1, 6, 0, "Beat a boss", "", 1, 5},
                   JArray{301, 2, 14, 0, "Small box", "", 10, 50}, JArray{302, 2, 15, 0, "Big box", "", 30, 100}});
    // The probabilities add up to 100 within each pool: 60, 30 and 10 in pool 1, 70 and 30 in pool
    // 2.
    data["PrizeRare"] = MakeTable(
        {"ID", "GradeLevel", "Probability", "PoolId"},
        {JArray{1, 0, 60, 1}, JArray{2, 2, 30, 1}, JArray{3, 4, 10, 1}, JArray{4, 3, 70, 2}, JArray{5, 4, 30, 2}});
    data["PVE"] =
        MakeTable({"LevelID", "MapID", "Chapters", "MapIndex", "MapCount", "BossID", "BossLevel", "AttackParam",
                   "ArmorParam", "HPParam"},
                  Rows(6, [](int level) {
                      // Two levels make a chapter: levels 1 and 2 fall in chapter 1, 5 and 6 in
                      // chapter 3. The map index is 1 for odd levels and 2 for even ones.
                      const int chapter = (level + 1) / 2;
                      return JArray{1000 + level, chapter, chapter, 2 - level % 2, 2, 7001, level, 1.0f, 1.0f, 1.0f};
                  }));
    data["PVPRank"] = MakeTable({"RankIndex", "Name", "FlagIndex", "Score"}, Rows(3, [](int rank) {
                                    // Scores fall with the rank: 2900, 2800 and 2700.
                                    return JArray{rank, "Team " + std::to_string(rank), rank, 3000 - 100 * rank};
                                }));
    data["PVPBuff"] =
        MakeTable({"Type", "AddValue", "Probility", "Desc"},
                  {JArray{0, 0.5f, 10, "HP"}, JArray{1, 0.25f, 10, "Attack"}, JArray{2, 0.1f, 10, "Armor"}});
}

}  // namespace

JObject MakeTestTables() {
    JObject data{{"Hero", Heroes()}, {"Skill", Skills()}, {"Map", Maps()}};
    data["BuyHeroLv"] =
        MakeTable({"MaxHeroLevel", "BuyLevel", "Price"},
                  Rows(kLevels, [](int level) { return JArray{level, std::max(1, level - 2), 100 * level}; }));
    AddEquipment(data);
    AddTransfer(data);
    AddActivities(data);
    return data;
}

}  // namespace twofold
