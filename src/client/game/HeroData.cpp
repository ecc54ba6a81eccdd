/*
 * Turns one row of the hero table into a HeroData by column name; the six attr_ columns are passed
 * to Attr by position, so their order here must follow the order Attr expects.
 */
#include "client/game/HeroData.h"

namespace twofold {

HeroData HeroData::FromRow(const TableRow& row) {
    return {
        .ID = row["ID"].AsInt(),
        .ProfessionType = row["ProfessionType"].AsEnum<twofold::ProfessionType>(),
        .MainEquipType = row["MainEquipType"].AsEnum<twofold::MainEquipType>(),
        .Lv = row["Lv"].AsInt(),
        .Name = row["Name"].AsString(),
        .Type = row["Type"].AsEnum<HeroType>(),
        .BaseAttr = {row["attr_HP"].AsInt(), row["attr_Attack"].AsInt(), row["attr_Armor"].AsInt(),
                     row["attr_AttackRate"].AsFloat(), row["attr_AttackRange"].AsInt(), row["attr_MoveSpeed"].AsInt()},
        .Skills = IntList(row["SkillID"]),
    };
}

}  // namespace twofold
