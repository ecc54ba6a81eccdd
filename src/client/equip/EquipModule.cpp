/*
 * Loads the equipment tables and the saved items, and carries each item from ownership to sale.
 * ownedById_ lists what the player has, while the bag holds the unworn part, so taking an item in
 * or giving it up touches the map, the saved record and the bag. Ids come from one saved counter,
 * which also tells LoadEquips how far to look for records. The tables must be read before the
 * items load, since each item points into them.
 */
#include "client/equip/EquipModule.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/core/SavedJson.h"
#include "client/equip/BagModule.h"
#include "foundation/data/PlayerPrefsAES.h"

namespace twofold {
namespace {

constexpr const char* kLastIdKey = "EquipID";

std::string RecordKey(int id) {
    return "Equip_" + std::to_string(id);
}

BagModule& Bag() {
    return *Client::Ins()->Bag;
}

bool Fits(const EquipInfo& item, MainEquipType mainEquipType, EquipType slot) {
    // The weapon class matters only in the weapon slot; for other slots the slot alone decides.
    return item.Data->Type == slot && (slot != EquipType::Weapon || item.Data->MainEquipType == mainEquipType);
}

}  // namespace

void EquipModule::InitJsonLiteDB(const JsonLiteDB& db, const JObject*) {
    ReadTable(db, EquipDatas, &EquipData::ID);
    ReadTable(db, EquipAttrs, &EquipAttr::Level);
    ReadTable(db, EquipRates, &EquipRate::Type);
    ReadTable(db, EquipGrades, &EquipGrade::GradeLevel);
    ForEachRow(db, "EquipSpecial",
               [this](const TableRow& row) { EquipSpecials.push_back(EquipSpecial::FromRow(row)); });
}

void EquipModule::Ready() {
    LoadEquips();
}

void EquipModule::LoadEquips() {
    const int lastId = EquipID();
    std::vector<std::string> keys;
    for (int id = 0; id <= lastId; ++id) keys.push_back(RecordKey(id));
    // Made on all cores, since a large bag would hold up the start.
    std::vector<std::shared_ptr<EquipInfo>> items(keys.size());
    // Each call writes only its own slot, so the calls need no lock. The shared map and bag are
    // filled afterwards in one loop, which skips the slots left null and puts the bag in id order.
    VisitSavedObjects(keys, [&items](size_t i, const JObject& record) { items[i] = EquipInfo::FromJson(record); });
    for (const std::shared_ptr<EquipInfo>& item : items) {
        if (!item) continue;
        ownedById_[item->ID] = item;
        if (!item->IsEquiped) Bag().AddItemToBag(BagItemType::Equip, item);
    }
}

int EquipModule::EquipID() const {
    return PlayerPrefsAES::GetInt(kLastIdKey, 0);
}

int EquipModule::IssueEquipID() {
    // The counter starts at 0, so the first id is 1. It is stored at once and a sale does not
    // lower it, so a sold item's id is not given out again.
    const int id = EquipID() + 1;
    PlayerPrefsAES::SetInt(kLastIdKey, id);
    return id;
}

void EquipModule::SaveEquip(const std::shared_ptr<EquipInfo>& item) {
    if (ownedById_.contains(item->ID)) return;
    StoreEquip(item);
    Bag().AddItemToBag(BagItemType::Equip, item);
}

void EquipModule::SaveEquips(const EquipList& items) {
    for (const auto& item : items) SaveEquip(item);
}

void EquipModule::StoreEquip(const std::shared_ptr<EquipInfo>& item) {
    ownedById_[item->ID] = item;
    PlayerPrefsAES::SetString(RecordKey(item->ID), item->ToJson().ToString());
}

bool EquipModule::Disown(const std::shared_ptr<EquipInfo>& item) {
    // The comparison is by pointer, so a second object with the same id is refused as well.
    if (!item || item->IsEquiped || GetEquipByID(item->ID) != item) return false;
    ownedById_.erase(item->ID);
    PlayerPrefsAES::SetString(RecordKey(item->ID), "");
    return true;
}

bool EquipModule::RemoveEquip(std::shared_ptr<EquipInfo> item) {
    // The parameter is a copy of the pointer, so the item stays alive when Disown erases the map's
    // own.
    if (!Disown(item)) return false;
    Bag().RemoveItemFromBag(item);
    return true;
}

int EquipModule::RemoveEquips(const EquipList& items) {
    EquipList sold;
    int pot = 0;
    for (const auto& item : items) {
        // An item listed twice fails here the second time, so a grade 0 item, a grade 2 item and
        // that grade 2 item again pay 20 + 70 = 90.
        if (!Disown(item)) continue;
        sold.push_back(item);
        pot = SaturatingAdd(pot, item->SellPot());
    }
    Bag().RemoveItemsFromBag(sold);
    return pot;
}

std::shared_ptr<EquipInfo> EquipModule::GetEquipByID(int id) const {
    const auto found = ownedById_.find(id);
    return found == ownedById_.end() ? nullptr : found->second;
}

EquipList EquipModule::MyUnEquips() const {
    return Bag().GetEquipsInBag();
}

EquipList EquipModule::GetMyEquipsByType(MainEquipType mainEquipType, EquipType equipType) const {
    EquipList items;
    for (const auto& entry : Bag().Bags()) {
        if (Fits(*entry->ItemInfo, mainEquipType, equipType)) items.push_back(entry->ItemInfo);
    }
    return items;
}

bool EquipModule::CanEquip(MainEquipType mainEquipType, EquipType equipType) const {
    return std::ranges::any_of(Bag().Bags(),
                               [&](const auto& entry) { return Fits(*entry->ItemInfo, mainEquipType, equipType); });
}

std::shared_ptr<EquipInfo> EquipModule::GetRecommondEquipByType(MainEquipType mainEquipType, EquipType type) const {
    const EquipList items = GetMyEquipsByType(mainEquipType, type);
    // max_element returns the first of equal scores, so the item earlier in the bag wins.
    return items.empty() ? nullptr : *std::ranges::max_element(items, {}, &EquipInfo::Score);
}

}  // namespace twofold
