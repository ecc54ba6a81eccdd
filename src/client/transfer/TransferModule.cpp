/*
 * Loads the three transfer tables and answers lookups by scanning them. While loading, each
 * level's row gets the bonuses of its three abilities copied in, and its threshold goes into the
 * list that turns experience into levels and back. A TransferInfo holds only a profession, a path
 * and its experience, and comes back here for the rest.
 */
#include "client/transfer/TransferModule.h"

#include <algorithm>

namespace twofold {
namespace {

// Attribute abilities have ids below this one and skill abilities above; the tables leave the id itself unused.
constexpr int kAbilityIdBoundary = 10000;

using Threshold = std::pair<int, int>;

template <class Row>
std::string DescOf(const Row* row) {
    return row ? row->Desc : "";
}

}  // namespace

void TransferModule::InitJsonLiteDB(const JsonLiteDB& db, const JObject*) {
    ReadTable(db, TransferAttrDatas, &TransferAttr::ID);
    ReadTable(db, TransferSkillDatas, &TransferSkill::ID);
    // Has to come last: AddLevel looks the abilities up in the two tables read above, and would
    // find no bonuses in empty ones.
    ForEachRow(db, TransferDatas.Name(), [this](const TableRow& row) { AddLevel(TransferData::FromRow(row)); });
}

void TransferModule::AddLevel(TransferData data) {
    for (int index = 0; index < TransferData::kAbilityCount; ++index) LookUpAbility(data, index);
    if (std::ranges::find(LevelExp, data.Level, &Threshold::first) == LevelExp.end()) {
        LevelExp.emplace_back(data.Level, data.Experience);
    }
    const int id = data.ID;
    TransferDatas.Add(id, std::move(data));
}

void TransferModule::LookUpAbility(TransferData& data, int index) const {
    const int id = data.AttrIndex[index];
    if (id <= kAbilityIdBoundary) {
        // An id without a row leaves no entry at this position, rather than an empty one.
        if (const TransferAttr* ability = TransferAttrDatas.Find(id)) data.attrDatas[index] = ability->Attr;
    } else if (const TransferSkill* ability = TransferSkillDatas.Find(id)) {
        std::vector<TransferEffectValue>& effects = data.SkillDatas[index];
        // An ability that names two skills gives two effects with the same value and effect.
        for (const int skill : ability->SkillID) effects.push_back({skill, ability->SkillValue, ability->SkillEffect});
    }
}

int TransferModule::GetLevelByExp(int exp) const {
    int reached = 0;
    for (const auto& [level, threshold] : LevelExp) {
        // The scan doesn't stop at the first match, so the last reached row in table order
        // decides, and the rows must rise in level and experience. With thresholds 0, 100 and 250
        // for levels 1 to 3, an experience of 130 gives level 2.
        if (threshold <= exp) reached = level;
    }
    return reached;
}

int TransferModule::GetExpByLevel(int level) const {
    // Levels below 1 count as level 1, which lets a hero without a level ask for its bar.
    const auto found = std::ranges::find(LevelExp, std::max(level, 1), &Threshold::first);
    return found == LevelExp.end() ? 0 : found->second;
}

const TransferData* TransferModule::GetTransferData(ProfessionType profession, int transfer, int level) const {
    for (const TransferData& row : TransferDatas) {
        if (row.ProfessionType == profession && row.TransferType == transfer && row.Level == level) return &row;
    }
    return nullptr;
}

std::string TransferModule::GetTitleByType(ProfessionType profession, int transfer) const {
    for (const TransferData& row : TransferDatas) {
        // The first row of the path gives the title, whatever its level.
        if (row.ProfessionType == profession && row.TransferType == transfer) return row.Title;
    }
    return "";
}

std::vector<int> TransferModule::GetAbilityIDByType(ProfessionType profession, int transfer, int level) const {
    const TransferData* row = GetTransferData(profession, transfer, level);
    return row ? std::vector(row->AttrIndex.begin(), row->AttrIndex.end()) : std::vector<int>();
}

std::string TransferModule::GetAbilityDesByID(int id) const {
    return id >= kAbilityIdBoundary ? DescOf(TransferSkillDatas.Find(id)) : DescOf(TransferAttrDatas.Find(id));
}

std::shared_ptr<TransferInfo> TransferModule::CreateTransferInfo(ProfessionType profession, int transfer,
                                                                 int exp) const {
    return std::make_shared<TransferInfo>(profession, transfer, exp);
}

}  // namespace twofold
