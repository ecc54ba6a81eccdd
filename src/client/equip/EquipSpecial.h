#pragma once

#include <string>

#include "client/attr/Attr.h"

namespace twofold {

// A special attribute: a row of the table "EquipSpecial", or an item's own copy of one, raised to the item's level.
struct EquipSpecial {
    static EquipSpecial FromRow(const TableRow& row);
    // The name comes from the table, so that it is in the player's present language.
    static EquipSpecial FromJson(const JObject& json);

    JObject ToJson() const;
    std::string ToString() const;
    // Only the first call has an effect.
    void SetEquipLevel(int level);

    int ID = 0;
    std::string Name;
    int AddValue = 0;
    float MinRandom = 0;
    float MaxRandom = 0;
    Attr BaseAttr;
    twofold::ExtraAttr ExtraAttr;
    bool isSetEquip = false;
};

}  // namespace twofold
