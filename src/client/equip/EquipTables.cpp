/*
 * Turns table rows into records and thins out a slot's weights for one drop. GetValues and GetRate
 * both walk the weights through kWeights, a list of member pointers, so they share one order and
 * one set of fields.
 */
#include "client/equip/EquipTables.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace twofold {
namespace {

// A new weight needs an entry here and a higher kWeightCount, or neither method would see it. The
// order must follow the fields, and it also decides which weight a given draw in GetRate removes.
constexpr std::array<float EquipRate::*, EquipRate::kWeightCount> kWeights = {
    &EquipRate::AttackRate,   &EquipRate::ArmorRate,          &EquipRate::HPRate,  &EquipRate::AttackRateRate,
    &EquipRate::CriticalRate, &EquipRate::CriticalDamageRate, &EquipRate::HitRate, &EquipRate::DodgeRate,
};

}  // namespace

EquipData EquipData::FromRow(const TableRow& row) {
    // The icon has no column of its own: its number is the item's id.
    return {
        .ID = row["ID"].AsInt(),
        .Name = row["Name"].AsString(),
        .Icon = row["ID"].AsInt(),
        .Type = row["Type"].AsEnum<EquipType>(),
        .MainEquipType = row["HandType"].AsEnum<twofold::MainEquipType>(),
        .MinLevel = row["MinLevel"].AsInt(),
    };
}

EquipAttr EquipAttr::FromRow(const TableRow& row) {
    return {row["Level"].AsInt(), Attr::FromRow(row), twofold::ExtraAttr::FromRow(row)};
}

EquipRate EquipRate::FromRow(const TableRow& row) {
    return {
        .Type = row["Type"].AsEnum<EquipType>(),
        .AttackRate = row["AttackRate"].AsFloat(),
        .ArmorRate = row["ArmorRate"].AsFloat(),
        .HPRate = row["HPRate"].AsFloat(),
        .AttackRateRate = row["AttackRateRate"].AsFloat(),
        .CriticalRate = row["CriticalRate"].AsFloat(),
        .CriticalDamageRate = row["CriticalDamageRate"].AsFloat(),
        .HitRate = row["HitRate"].AsFloat(),
        .DodgeRate = row["DodgeRate"].AsFloat(),
    };
}

std::array<float, EquipRate::kWeightCount> EquipRate::GetValues() const {
    std::array<float, kWeightCount> values{};
    std::ranges::transform(kWeights, values.begin(), [this](auto weight) { return this->*weight; });
    return values;
}

EquipRate EquipRate::GetRate(int count) const {
    std::vector<float EquipRate::*> kept;
    std::ranges::copy_if(kWeights, std::back_inserter(kept), [this](auto weight) { return this->*weight > 0; });
    // Five positive weights and a count of 3 mean two random removals, while a count of 5 or more
    // draws nothing. A negative count is raised to 0, since the loop would otherwise go on with an
    // empty list.
    while (std::ssize(kept) > std::max(count, 0)) {
        kept.erase(kept.begin() + Random::Range(0, static_cast<int>(kept.size())));
    }
    EquipRate rate{.Type = Type};
    // Weights not copied stay 0, so RollAttributes gives those attributes 0.
    for (const auto weight : kept) rate.*weight = this->*weight;
    return rate;
}

EquipGrade EquipGrade::FromRow(const TableRow& row) {
    return {
        .GradeLevel = row["GradeLevel"].AsInt(),
        .Probability = row["Probability"].AsInt(),
        .AttrRate = row["AttrRate"].AsFloat(),
        .AttrCount = IntList(row["AttrCount"]),
        .ExtraAttrCount = IntList(row["ExtraAttrCount"]),
    };
}

}  // namespace twofold
