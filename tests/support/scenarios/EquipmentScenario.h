#pragma once

#include "client/equip/BagModule.h"
#include "client/equip/EquipModule.h"
#include "screens/pages/equip/EquipItem.h"
#include "support/scenarios/BoardScenario.h"

namespace twofold {

// A scenario about the player's equipment.
class EquipmentScenario : public BoardScenario {
protected:
    static constexpr int kBow = 111;
    static constexpr int kHelmet = 201;

    static size_t BagSize() { return Client::Ins()->Bag->Bags().size(); }

    // Puts an item into the bag that has nothing but health, which is also its score.
    static std::shared_ptr<EquipInfo> Give(int kind, int health, int grade = 0) {
        EquipModule& equip = *Client::Ins()->Equip;
        const auto item = equip.DropEquip(1, grade);
        item->Data = &equip.EquipDatas.At(kind);
        item->BaseAttr = {.HP = health};
        item->ExtraAttr = {};
        item->EquipSpecials.clear();
        equip.SaveEquip(item);
        return item;
    }

    static std::string FirstCell(const std::string& list, const std::string& cell) {
        return list + "/List/ViewPort/Content/List_CellGroupPrefab(Clone)/" + cell + "(Clone)";
    }

    // The ids of the items shown below that node, in order.
    std::vector<int> ItemsIn(const std::string& path) const {
        std::vector<int> ids;
        for (const EquipItem* cell : game->Require(path).GetComponentsInChildren<EquipItem>()) {
            if (cell->IsLive()) ids.push_back(cell->info->ID);
        }
        return ids;
    }
};

}  // namespace twofold
