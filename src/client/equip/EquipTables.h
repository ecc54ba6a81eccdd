#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/attr/Attr.h"
#include "client/equip/EquipType.h"
#include "client/game/GameEnums.h"

namespace twofold {

// A row of the table "EquipData": one kind of item.
struct EquipData {
    static EquipData FromRow(const TableRow& row);

    int ID = 0;
    std::string Name;
    int Icon = 0;
    EquipType Type = EquipType::Weapon;
    twofold::MainEquipType MainEquipType = twofold::MainEquipType::None;
    int MinLevel = 0;
};

// A row of the table "EquipAttr": the base values of an item of one level.
struct EquipAttr {
    static EquipAttr FromRow(const TableRow& row);

    int Level = 0;
    Attr BaseAttr;
    twofold::ExtraAttr ExtraAttr;
};

// A row of the table "EquipRate": how a slot weighs each base value. A slot never has an attribute of weight 0.
struct EquipRate {
    static constexpr std::size_t kWeightCount = 8;

    static EquipRate FromRow(const TableRow& row);

    // The weights in the order of the fields.
    std::array<float, kWeightCount> GetValues() const;
    // A copy that keeps at most `count` of the positive weights, chosen at random.
    EquipRate GetRate(int count) const;

    EquipType Type = EquipType::Weapon;
    float AttackRate = 0;
    float ArmorRate = 0;
    float HPRate = 0;
    float AttackRateRate = 0;
    float CriticalRate = 0;
    float CriticalDamageRate = 0;
    float HitRate = 0;
    float DodgeRate = 0;
};

// A row of the table "EquipGrade".
struct EquipGrade {
    static EquipGrade FromRow(const TableRow& row);

    int GradeLevel = 0;
    int Probability = 0;
    float AttrRate = 0;
    // The possible numbers of attribute kinds, and of specials.
    std::vector<int> AttrCount;
    std::vector<int> ExtraAttrCount;
};

}  // namespace twofold
