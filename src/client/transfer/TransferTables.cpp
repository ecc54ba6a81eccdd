/*
 * Turns rows of the three transfer tables into structs, column by column.
 */
#include "client/transfer/TransferTables.h"

namespace twofold {

TransferAttr TransferAttr::FromRow(const TableRow& row) {
    // Filled by position, so the values must keep the order of the struct's members. The
    // attributes are read from columns of this same row.
    return {row["ID"].AsInt(), row["Level"].AsInt(), row["Desc"].AsString(), twofold::Attr::FromRow(row)};
}

TransferSkill TransferSkill::FromRow(const TableRow& row) {
    return {
        .ID = row["ID"].AsInt(),
        .Type = row["Type"].AsInt(),
        .Level = row["Level"].AsInt(),
        .Desc = row["Desc"].AsString(),
        .SkillID = IntList(row["SkillID"]),
        .SkillValue = row["SkillValue"].AsFloat(),
        .SkillEffect = row["SkillEffect"].AsFloat(),
    };
}

TransferData TransferData::FromRow(const TableRow& row) {
    // Several columns are named unlike their members, such as "Exp" for the experience. The order
    // of the three "SkillAdd" columns matters: an ability's position decides the level that
    // unlocks it.
    return {
        .ID = row["ID"].AsInt(),
        .Icon = row["Icon"].AsString(),
        .Title = row["Title"].AsString(),
        .Desc = row["Desc"].AsString(),
        .Level = row["Level"].AsInt(),
        .Experience = row["Exp"].AsInt(),
        .ProfessionType = row["ProfessionType"].AsEnum<twofold::ProfessionType>(),
        .TransferType = row["ProfessionTransferType"].AsInt(),
        .AttrIndex = {row["SkillAdd1"].AsInt(), row["SkillAdd2"].AsInt(), row["SkillAdd3"].AsInt()},
        .attrDatas = {},
        .SkillDatas = {},
    };
}

}  // namespace twofold
