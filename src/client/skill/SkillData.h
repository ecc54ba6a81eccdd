#pragma once

#include <string>
#include <vector>

#include "client/core/TableRows.h"

namespace twofold {

// A row of the table "Skill". Each list is empty or has at least three entries.
struct SkillData {
    static SkillData FromRow(const TableRow& row);

    int ID = 0;
    std::string Name;
    std::string Description;
    std::string Prefab;
    // Base, per level, per full ten levels.
    std::vector<int> AttackParam;
    std::vector<int> Param1;
    std::vector<int> Param2;
    std::vector<int> Param3;
    // Seconds: base, per level, per rank.
    std::vector<float> CDTime;
    float AttackRange = 0;
    // Currency, first cost, growth per step.
    std::vector<int> UpLevelCost;
    std::vector<int> UpRankCost;
    int UnlockLevel = 0;
};

}  // namespace twofold
