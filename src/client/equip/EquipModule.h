#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/TableMap.h"
#include "client/equip/EquipInfo.h"

namespace twofold {

// Makes new equipment at random from the five equipment tables, and keeps the player's items, worn or not, with one
// saved record for each.
class EquipModule : public SelfSavingModule {
public:
    static constexpr int kMaxGrade = 4;

    void InitJsonLiteDB(const JsonLiteDB& db, const JObject* json) override;
    void Ready() override;

    // A dropped item uses up an id, but is not the player's until it is saved.
    EquipList DropEquips(int level, int minCount, int maxCount, int minGrade);
    std::shared_ptr<EquipInfo> DropEquip(int level, int minGrade, int maxGrade);
    std::shared_ptr<EquipInfo> DropEquip(int level, int grade) { return DropEquip(level, grade, grade); }

    // The steps of a drop.
    EquipType DropEquipType() const;
    const EquipData& DropEquipData(EquipType type, int mapLevel) const;
    const EquipGrade& DropEquipGrade(int minGrade, int maxGrade) const;
    EquipRate DropEquipRate(EquipType type, int count) const;
    const EquipAttr& DropEquipAttr(int level) const;
    std::vector<EquipSpecial> DropSpecialAttr(int count) const;

    // The last id issued.
    int EquipID() const;

    // The player takes a new item into the bag. Taking it again changes nothing.
    void SaveEquip(const std::shared_ptr<EquipInfo>& item);
    void SaveEquips(const EquipList& items);
    // Writes the record of an item whose state has changed.
    void StoreEquip(const std::shared_ptr<EquipInfo>& item);
    // False, with nothing changed, for an item that is worn or not the player's.
    bool RemoveEquip(std::shared_ptr<EquipInfo> item);
    // Removes many items in one pass over the bag, and returns what those that could be sold are worth in fragments.
    int RemoveEquips(const EquipList& items);

    std::shared_ptr<EquipInfo> GetEquipByID(int id) const;
    // The unworn items, in bag order.
    EquipList MyUnEquips() const;
    EquipList GetMyEquipsByType(MainEquipType mainEquipType, EquipType equipType) const;
    bool CanEquip(MainEquipType mainEquipType, EquipType equipType) const;
    // The fitting unworn item of the highest score, or null.
    std::shared_ptr<EquipInfo> GetRecommondEquipByType(MainEquipType mainEquipType, EquipType type) const;

    TableMap<EquipData> EquipDatas{"EquipData"};
    TableMap<EquipAttr> EquipAttrs{"EquipAttr"};
    TableMap<EquipRate, EquipType> EquipRates{"EquipRate"};
    TableMap<EquipGrade> EquipGrades{"EquipGrade"};
    std::vector<EquipSpecial> EquipSpecials;

private:
    int IssueEquipID();
    void LoadEquips();
    bool Disown(const std::shared_ptr<EquipInfo>& item);

    std::unordered_map<int, std::shared_ptr<EquipInfo>> ownedById_;
};

}  // namespace twofold
