#pragma once

#include <memory>
#include <vector>

#include "client/equip/EquipSpecial.h"
#include "client/equip/EquipTables.h"

namespace twofold {

class HeroInfo;

// One piece of equipment. It is the player's once the EquipModule has saved it. Always held by a shared_ptr.
class EquipInfo : public std::enable_shared_from_this<EquipInfo> {
public:
    static std::shared_ptr<EquipInfo> FromJson(const JObject& json);
    JObject ToJson() const;

    // What screens sort and recommend by. Specials do not count.
    int Score() const;
    // The artifact fragments that its sale pays.
    int SellPot() const;
    bool IsInBag() const;

    // The bookkeeping when a hero puts it on or takes it off.
    void OnEquip();
    void OnUnEquip();
    // Gives the item up; the caller pays for it. False when it is worn or not the player's.
    bool Sell();

    int ID = 0;
    const EquipData* Data = nullptr;
    int EquipLevel = 0;
    int GradeLevel = 0;
    Attr BaseAttr;
    twofold::ExtraAttr ExtraAttr;
    std::vector<EquipSpecial> EquipSpecials;
    // Its wearer.
    std::weak_ptr<HeroInfo> Hero;
    bool IsEquiped = false;
};

using EquipList = std::vector<std::shared_ptr<EquipInfo>>;

}  // namespace twofold
