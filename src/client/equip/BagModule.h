#pragma once

#include <limits>
#include <memory>
#include <unordered_set>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/equip/EquipInfo.h"

namespace twofold {

enum class BagItemType { Equip };

// One entry of the bag.
class BagItemInfo {
public:
    static std::shared_ptr<BagItemInfo> AddBagInfo(twofold::BagItemType type, std::shared_ptr<EquipInfo> item);

    int Grade() const { return ItemInfo->GradeLevel; }
    int SellPot() const { return ItemInfo->SellPot(); }

    twofold::BagItemType BagItemType = twofold::BagItemType::Equip;
    std::shared_ptr<EquipInfo> ItemInfo;
};

// Holds every item that no hero wears. It is not saved: the EquipModule refills it from the items' records.
class BagModule : public SelfSavingModule {
public:
    static constexpr int MaxBagCount = std::numeric_limits<int>::max();

    // In the order they entered, until sorted.
    const std::vector<std::shared_ptr<BagItemInfo>>& Bags() const { return bags_; }
    bool IsBagFull() const { return bags_.size() >= MaxBagCount; }
    // Grows whenever an item comes or goes, so that a view can tell when it is out of date.
    int Revision() const { return revision_; }
    bool Contains(const EquipInfo& item) const { return held_.contains(&item); }
    std::vector<std::shared_ptr<BagItemInfo>> FindItemsByType(BagItemType type) const;
    EquipList GetEquipsInBag() const;

    // False when the bag is full or already holds the item.
    bool AddItemToBag(BagItemType type, std::shared_ptr<EquipInfo> item);
    bool RemoveItemFromBag(const std::shared_ptr<EquipInfo>& item);
    // One pass, however many there are.
    void RemoveItemsFromBag(const EquipList& items);
    // Best first; items of equal score keep their order.
    void SortByScore();

private:
    std::vector<std::shared_ptr<BagItemInfo>> bags_;
    std::unordered_set<const EquipInfo*> held_;
    int revision_ = 0;
};

}  // namespace twofold
