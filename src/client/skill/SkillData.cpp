/*
 * Builds a skill record from a table row, passing its number lists through one length check so
 * that a short list stops the load with the row named in the error.
 */
#include "client/skill/SkillData.h"

#include <stdexcept>

namespace twofold {
namespace {

constexpr std::size_t kFormulaTerms = 3;

template <class Number>
std::vector<Number> Formula(std::vector<Number> terms, const TableRow& row) {
    // An empty list passes and means that the skill lacks the value. One or two entries throw,
    // because SkillInfo indexes a list that is not empty up to its third entry without a check.
    if (!terms.empty() && terms.size() < kFormulaTerms) {
        throw std::invalid_argument("A list needs three entries in the skill row " + row.ToString());
    }
    return terms;
}

}  // namespace

SkillData SkillData::FromRow(const TableRow& row) {
    return {
        .ID = row["ID"].AsInt(),
        .Name = row["Name"].AsString(),
        .Description = row["Description"].AsString(),
        .Prefab = row["Prefab"].OptString(),
        .AttackParam = Formula(IntList(row["AttackParam"]), row),
        .Param1 = Formula(IntList(row["Param1"]), row),
        .Param2 = Formula(IntList(row["Param2"]), row),
        .Param3 = Formula(IntList(row["Param3"]), row),
        .CDTime = Formula(FloatList(row["CDTime"]), row),
        .AttackRange = row["AttackRange"].OptFloat(),
        .UpLevelCost = Formula(IntList(row["UpLevelCost"]), row),
        .UpRankCost = Formula(IntList(row["UpRankCost"]), row),
        .UnlockLevel = row["UnlockLevel"].AsInt(),
    };
}

}  // namespace twofold
