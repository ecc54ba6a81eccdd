/*
 * Keeps the unworn items in two containers: bags_ holds the entries in order, and held_ the
 * address of each item for quick lookup. Adding and removing change both together and raise
 * revision_. An address in held_ stays valid because the entry in bags_ shares ownership of the
 * item.
 */
#include "client/equip/BagModule.h"

#include <algorithm>
#include <map>
#include <utility>

namespace twofold {

std::shared_ptr<BagItemInfo> BagItemInfo::AddBagInfo(twofold::BagItemType type, std::shared_ptr<EquipInfo> item) {
    return std::make_shared<BagItemInfo>(type, std::move(item));
}

std::vector<std::shared_ptr<BagItemInfo>> BagModule::FindItemsByType(BagItemType type) const {
    std::vector<std::shared_ptr<BagItemInfo>> entries;
    std::ranges::copy_if(bags_, std::back_inserter(entries),
                         [&](const auto& entry) { return entry->BagItemType == type; });
    return entries;
}

EquipList BagModule::GetEquipsInBag() const {
    EquipList items;
    items.reserve(bags_.size());
    for (const auto& entry : bags_) items.push_back(entry->ItemInfo);
    return items;
}

bool BagModule::AddItemToBag(BagItemType type, std::shared_ptr<EquipInfo> item) {
    if (IsBagFull() || !held_.insert(item.get()).second) return false;
    bags_.push_back(BagItemInfo::AddBagInfo(type, std::move(item)));
    ++revision_;
    return true;
}

bool BagModule::RemoveItemFromBag(const std::shared_ptr<EquipInfo>& item) {
    // held_ answers for both containers, so an item that passes here has an entry for the find
    // below.
    if (held_.erase(item.get()) == 0) return false;
    bags_.erase(std::ranges::find(bags_, item, &BagItemInfo::ItemInfo));
    ++revision_;
    return true;
}

void BagModule::RemoveItemsFromBag(const EquipList& items) {
    // The addresses go first, since the pass over bags_ drops each entry whose item held_ no
    // longer knows.
    for (const auto& item : items) held_.erase(item.get());
    std::erase_if(bags_, [this](const auto& entry) { return !Contains(*entry->ItemInfo); });
    ++revision_;
}

void BagModule::SortByScore() {
    // Each score is worked out once rather than at every comparison.
    std::multimap<int, std::shared_ptr<BagItemInfo>, std::greater<>> byScore;
    // A multimap keeps equal keys in insertion order, so scores 50, 80, 50 come out as 80, the
    // first 50, the second 50.
    for (const auto& entry : bags_) byScore.emplace(entry->ItemInfo->Score(), entry);
    bags_.clear();
    for (auto& [score, entry] : byScore) bags_.push_back(std::move(entry));
}

}  // namespace twofold
