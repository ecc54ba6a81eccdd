/*
 * Gives each table its columns and reads it. The constructor loads the shop's packs and the word
 * list on their own, then the rule tables one by one in the order of DataSchemas; each schema and
 * the file the reader returns for its name become a SourceTable. That order of tables and columns
 * is also the one in which DataDocument ships them.
 */
#include "pack/tables/GameTables.h"

#include <sstream>
#include <stdexcept>

namespace twofold {
namespace {

using enum CellKind;

// Columns of one kind, their names separated by spaces.
struct ColumnGroup {
    CellKind kind;
    std::string names;
};

// The key, if there is one, becomes the first column and is an Int, so the groups must not list it
// again. Tables with an empty key, such as PVPBuff, have only the columns of their groups.
TableSchema Schema(std::string name, std::string key, const std::vector<ColumnGroup>& groups) {
    TableSchema schema{std::move(name), std::move(key), {}};
    // Asks schema.key, since the parameter has been moved from.
    if (!schema.key.empty()) schema.columns.push_back({schema.key, Int});
    for (const ColumnGroup& group : groups) {
        std::istringstream names(group.names);
        for (std::string column; names >> column;) schema.columns.push_back({column, group.kind});
    }
    return schema;
}

std::vector<TableSchema> DataSchemas() {
    // These groups are shared: a column added to one of them becomes part of every table that uses
    // it. Hero is not among those tables, as its names carry the prefix attr_.
    const ColumnGroup attr{Int, "HP Attack Armor AttackRange MoveSpeed"};
    const ColumnGroup attackRate{Decimal, "AttackRate"};
    const ColumnGroup extraAttr{Int, "Critical CriticalDamage Hit Dodge"};
    const ColumnGroup enemyFactors{Decimal, "AttackParam ArmorParam HPParam"};
    // Column names ship as they are spelled here, and the checks look them up by the same
    // spelling.
    return {
        Schema("Hero", "ID",
               {{Text, "Name"},
                {Int,
                 "ProfessionType Type MainEquipType Lv attr_HP attr_Attack attr_Armor attr_AttackRange attr_MoveSpeed"},
                {Decimal, "attr_AttackRate"},
                {IntList, "SkillID"}}),
        // ReductionParam is only for the checks: 1 to 3 names the parameter that takes a percentage off something.
        Schema("Skill", "ID",
               {{Text, "Name Description"},
                {Literal, "Prefab"},
                {Int, "UnlockLevel ReductionParam"},
                {IntList, "AttackParam Param1 Param2 Param3 UpLevelCost UpRankCost"},
                {DecimalList, "CDTime"}}),
        Schema("Map", "MapID",
               {{Int, "MapType MapLevel EnemyLevel Enemy0 Enemy1 Enemy2 Enemy3 Enemy4 OutGold Offine"}, enemyFactors}),
        Schema("BuyHeroLv", "MaxHeroLevel", {{Int, "BuyLevel"}, {Amount, "Price"}}),
        Schema("EquipData", "ID", {{Text, "Name"}, {Int, "Type HandType MinLevel"}}),
        Schema("EquipAttr", "Level", {attr, attackRate, extraAttr}),
        Schema("EquipRate", "Type",
               {{Decimal,
                 "AttackRate ArmorRate HPRate AttackRateRate CriticalRate CriticalDamageRate HitRate DodgeRate"}}),
        Schema("EquipGrade", "GradeLevel",
               {{Int, "Probability"}, {Decimal, "AttrRate"}, {IntList, "AttrCount ExtraAttrCount"}}),
        Schema("EquipSpecial", "ID",
               {{Text, "Name"}, {Int, "AddValue"}, {DecimalList, "Random"}, attr, attackRate, extraAttr}),
        Schema("Transfer", "ID",
               {{Text, "Title Desc"},
                {Literal, "Icon"},
                {Int, "ProfessionType ProfessionTransferType Level Exp SkillAdd1 SkillAdd2 SkillAdd3"}}),
        Schema("TransferAttr", "ID", {{Text, "Desc"}, {Int, "Level"}, attr, attackRate}),
        Schema("TransferSkill", "ID",
               {{Text, "Desc"}, {Int, "Type Level"}, {IntList, "SkillID"}, {Decimal, "SkillValue SkillEffect"}}),
        Schema("Task", "ID", {{Text, "Title Desc"}, {Int, "Flag Type Icon Goal Reward"}}),
        Schema("PrizeRare", "ID", {{Int, "PoolId GradeLevel Probability"}}),
        Schema("PVE", "LevelID", {{Int, "MapID Chapters MapIndex MapCount BossID BossLevel"}, enemyFactors}),
        Schema("PVPRank", "RankIndex", {{Text, "Name"}, {Int, "FlagIndex Score"}}),
        Schema("PVPBuff", "", {{Text, "Desc"}, {Int, "Type Probility"}, {Decimal, "AddValue"}}),
    };
}

SourceTable Load(const TableSchema& schema, const GameTables::Reader& read) {
    return {schema, read(schema.name)};
}

}  // namespace

GameTables::GameTables(const Reader& read)
    : DiamondPacks(Load(
          Schema("DiamondPack", "ID",
                 {{Text, "Name Desc"}, {Literal, "Icon StoreID"}, {Int, "Diamonds"}, {Decimal, "UsPrice CnPrice"}}),
          read)),
      WordFilter(Load(Schema("WordFilter", "", {{Literal, "Word"}}), read)) {
    // The vector may move its tables while it grows, so references to them hold only once this
    // loop is done.
    for (const TableSchema& schema : DataSchemas()) Data.push_back(Load(schema, read));
}

// Finds only the tables in Data; DiamondPacks and WordFilter are reached through their members.
// The reference stays good as long as Data is not changed.
const SourceTable& GameTables::operator[](const std::string& name) const {
    for (const SourceTable& table : Data) {
        if (table.Schema().name == name) return table;
    }
    // The names come from code and not from the content, so this is no ContentError.
    throw std::logic_error("There is no table named " + name);
}

}  // namespace twofold
