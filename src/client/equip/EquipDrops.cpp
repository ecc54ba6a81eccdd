// The EquipModule's making of new items. The order of the draws is fixed, so that a seed always gives the same item.
#include <algorithm>
#include <stdexcept>

#include "client/core/Saturate.h"
#include "client/equip/EquipModule.h"
#include "engine/core/Random.h"

namespace twofold {
namespace {

constexpr int kMaxBaseLevel = 50;
// How far a value may stray from what level, grade and slot make it.
constexpr float kMinLuck = 0.9f;
constexpr float kMaxLuck = 1.1f;

template <class T>
const T& PickOne(const std::vector<T>& choices, const char* what) {
    // Range leaves out its upper bound, so each index up to size - 1 can come up; an empty list
    // has nothing to index, hence the throw.
    if (choices.empty()) throw std::out_of_range(std::string("The equipment tables offer no ") + what);
    return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

void RollAttributes(EquipInfo& item, const EquipAttr& base, const EquipGrade& grade, const EquipRate& rate) {
    // With AttrRate 1.5, a base value of 100 and a weight of 0.5, the result lies between 67 (67.5
    // rounded down) and 82. A weight of 0 gives 0 but still draws its luck, so the number of draws
    // here is the same for every item.
    const auto roll = [&](auto value, float weight) {
        return FloorToInt(grade.AttrRate * static_cast<float>(value) * weight * Random::Range(kMinLuck, kMaxLuck));
    };
    item.BaseAttr.Attack = roll(base.BaseAttr.Attack, rate.AttackRate);
    item.BaseAttr.Armor = roll(base.BaseAttr.Armor, rate.ArmorRate);
    item.BaseAttr.HP = roll(base.BaseAttr.HP, rate.HPRate);
    item.BaseAttr.AttackRate = static_cast<float>(roll(base.BaseAttr.AttackRate, rate.AttackRateRate));
    // Range and speed are copied as they stand, without grade, weight or luck.
    item.BaseAttr.AttackRange = base.BaseAttr.AttackRange;
    item.BaseAttr.MoveSpeed = base.BaseAttr.MoveSpeed;
    item.ExtraAttr.Critical = roll(base.ExtraAttr.Critical, rate.CriticalRate);
    item.ExtraAttr.CriticalDamage = roll(base.ExtraAttr.CriticalDamage, rate.CriticalDamageRate);
    item.ExtraAttr.Hit = roll(base.ExtraAttr.Hit, rate.HitRate);
    item.ExtraAttr.Dodge = roll(base.ExtraAttr.Dodge, rate.DodgeRate);
}

}  // namespace

EquipList EquipModule::DropEquips(int level, int minCount, int maxCount, int minGrade) {
    EquipList items;
    // The + 1 makes maxCount itself possible: 2 and 4 give two, three or four items.
    for (int left = Random::Range(minCount, maxCount + 1); left > 0; --left) {
        items.push_back(DropEquip(level, minGrade, kMaxGrade));
    }
    return items;
}

std::shared_ptr<EquipInfo> EquipModule::DropEquip(int level, int minGrade, int maxGrade) {
    auto item = std::make_shared<EquipInfo>();
    const EquipType type = DropEquipType();
    item->Data = &DropEquipData(type, level);

    const EquipGrade& grade = DropEquipGrade(minGrade, maxGrade);
    const EquipRate rate = DropEquipRate(type, PickOne(grade.AttrCount, "number of attributes"));
    const EquipAttr& base = DropEquipAttr(level);
    item->GradeLevel = grade.GradeLevel;
    // This is the level of the row found, so a drop at level 60 is recorded as level 50, while its
    // specials below grow with the full 60.
    item->EquipLevel = base.Level;
    RollAttributes(*item, base, grade, rate);

    item->EquipSpecials = DropSpecialAttr(PickOne(grade.ExtraAttrCount, "number of specials"));
    for (EquipSpecial& special : item->EquipSpecials) special.SetEquipLevel(level);

    // Issued last, so that a throw from an empty choice above uses up no id.
    item->ID = IssueEquipID();
    return item;
}

EquipType EquipModule::DropEquipType() const {
    return kEquipTypes[Random::Range(0, static_cast<int>(kEquipTypes.size()))];
}

const EquipData& EquipModule::DropEquipData(EquipType type, int mapLevel) const {
    std::vector<const EquipData*> candidates;
    for (const EquipData& kind : EquipDatas) {
        if (kind.Type == type && kind.MinLevel <= mapLevel) candidates.push_back(&kind);
    }
    // The list holds pointers into EquipDatas, so the reference returned outlives the list.
    return *PickOne(candidates, "kind of item for this slot and level");
}

const EquipGrade& EquipModule::DropEquipGrade(int minGrade, int maxGrade) const {
    const auto inRange = [&](const EquipGrade& grade) {
        return grade.GradeLevel >= minGrade && grade.GradeLevel <= maxGrade;
    };
    int total = 0;
    for (const EquipGrade& grade : EquipGrades) {
        if (inRange(grade)) total = SaturatingAdd(total, grade.Probability);
    }
    // The draw includes both ends, which gives the first row one chance more than its weight.
    int draw = Random::Range(0, SaturatingAdd(total, 1));
    // Weights 60, 30 and 10 give a draw from 0 to 100: up to 60 takes the first row, 61 to 90 the
    // second, 91 to 100 the third. A draw of 75 is over 60, becomes 15, and fits in 30.
    for (const EquipGrade& grade : EquipGrades) {
        if (!inRange(grade)) continue;
        if (grade.Probability >= draw) return grade;
        draw -= grade.Probability;
    }
    // Reached when no row lies within the asked grades.
    return EquipGrades.At(0);
}

EquipRate EquipModule::DropEquipRate(EquipType type, int count) const {
    return EquipRates.At(type).GetRate(count);
}

const EquipAttr& EquipModule::DropEquipAttr(int level) const {
    return EquipAttrs.At(std::min(level, kMaxBaseLevel));
}

std::vector<EquipSpecial> EquipModule::DropSpecialAttr(int count) const {
    // Each pick is independent, so one special can come up twice; a count of 0 never touches the
    // table.
    std::vector<EquipSpecial> specials;
    while (std::ssize(specials) < count) specials.push_back(PickOne(EquipSpecials, "special"));
    return specials;
}

}  // namespace twofold
