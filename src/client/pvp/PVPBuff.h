#pragma once

#include <string>

#include "client/attr/Attr.h"

namespace twofold {

enum class PVPBuffType { AddHP, AddAttack, AddArmor };

// A row of the table "PVPBuff": an advantage that the player may draw for one ladder fight.
struct PVPBuff {
    // Raises the health, attack or armour that a fighter is about to use.
    void Affect(Attr& attr) const;

    PVPBuffType BuffType = PVPBuffType::AddHP;
    // The share that is added.
    float AddValue = 0;
    int Probility = 0;
    std::string Desc;
};

}  // namespace twofold
