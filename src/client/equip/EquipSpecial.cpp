/*
 * Makes specials from table rows and from saved items, and raises a copy to its item's level. A
 * copy of a row starts unraised; one that comes from a record counts as raised, because its saved
 * values already include the growth.
 */
#include "client/equip/EquipSpecial.h"

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/equip/EquipModule.h"
#include "foundation/json/Json.h"

namespace twofold {
namespace {

std::string NameInTable(int id) {
    const std::vector<EquipSpecial>& table = Client::Ins()->Equip->EquipSpecials;
    // Searching from the end lets the last row win when several share an id; an unknown id gives
    // an empty name.
    const auto row = std::ranges::find(table.rbegin(), table.rend(), id, &EquipSpecial::ID);
    return row == table.rend() ? "" : row->Name;
}

}  // namespace

EquipSpecial EquipSpecial::FromRow(const TableRow& row) {
    // The column must hold at least two numbers, or at() throws.
    const std::vector<float> range = FloatList(row["Random"]);
    return {
        .ID = row["ID"].AsInt(),
        .Name = row["Name"].AsString(),
        .AddValue = row["AddValue"].AsInt(),
        .MinRandom = range.at(0),
        .MaxRandom = range.at(1),
        .BaseAttr = Attr::FromRow(row),
        .ExtraAttr = twofold::ExtraAttr::FromRow(row),
    };
}

EquipSpecial EquipSpecial::FromJson(const JObject& json) {
    const int id = json["ID"].AsInt();
    return {
        .ID = id,
        .Name = NameInTable(id),
        .AddValue = json["AddValue"].OptInt(),
        .MinRandom = json["MinRandom"].OptFloat(),
        .MaxRandom = json["MaxRandom"].OptFloat(),
        .BaseAttr = Attr::FromJson(json["BaseAttr"].AsObject()),
        .ExtraAttr = twofold::ExtraAttr::FromJson(json["ExtraAttr"].AsObject()),
        .isSetEquip = true,
    };
}

JObject EquipSpecial::ToJson() const {
    return {
        {"ID", ID},
        {"Name", Name},
        {"AddValue", AddValue},
        {"MinRandom", MinRandom},
        {"MaxRandom", MaxRandom},
        {"BaseAttr", BaseAttr.ToJson()},
        {"ExtraAttr", ExtraAttr.ToJson()},
    };
}

std::string EquipSpecial::ToString() const {
    const std::string base = BaseAttr.ToString();
    const std::string extra = ExtraAttr.ToString();
    // The line break appears only when both parts have text.
    return '[' + Name + ']' + base + (base.empty() || extra.empty() ? "" : "\n") + extra;
}

void EquipSpecial::SetEquipLevel(int level) {
    if (isSetEquip) return;
    // Level 10 with AddValue 2 adds 9 * 2 = 18, and level 1 adds 0; the product stops at the int
    // limits instead of overflowing.
    const int growth = SaturatingMultiply(level - 1, AddValue);
    BaseAttr = BaseAttr + growth;
    ExtraAttr = ExtraAttr + growth;
    isSetEquip = true;
}

}  // namespace twofold
