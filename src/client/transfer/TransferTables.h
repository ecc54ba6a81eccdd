#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "client/attr/Attr.h"
#include "client/game/GameEnums.h"

namespace twofold {

// A row of the table "TransferAttr": an ability that raises attributes by percentages.
struct TransferAttr {
    static TransferAttr FromRow(const TableRow& row);

    int ID = 0;
    int Level = 0;
    std::string Desc;
    twofold::Attr Attr;
};

// A row of the table "TransferSkill": an ability that strengthens the named skills.
struct TransferSkill {
    static TransferSkill FromRow(const TableRow& row);

    int ID = 0;
    int Type = 0;
    int Level = 0;
    std::string Desc;
    std::vector<int> SkillID;
    float SkillValue = 0;
    float SkillEffect = 0;
};

// What an ability adds to one skill.
struct TransferEffectValue {
    int SkillId = 0;
    float SkillValue = 0;
    float SkillEffect = 0;
};

// A row of the table "Transfer": one level of one path of one profession.
struct TransferData {
    static constexpr int kAbilityCount = 3;

    // Leaves the bonuses empty; the TransferModule looks them up.
    static TransferData FromRow(const TableRow& row);

    int ID = 0;
    std::string Icon;
    std::string Title;
    std::string Desc;
    int Level = 0;
    int Experience = 0;
    twofold::ProfessionType ProfessionType = twofold::ProfessionType::None;
    int TransferType = 0;
    // The abilities' ids, and their bonuses by position in that list.
    std::array<int, kAbilityCount> AttrIndex{};
    std::map<int, Attr> attrDatas;
    std::map<int, std::vector<TransferEffectValue>> SkillDatas;
};

}  // namespace twofold
