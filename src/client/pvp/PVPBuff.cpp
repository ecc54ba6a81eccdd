/*
 * Raises one of a fighter's stats in place, chosen by the buff's type.
 */
#include "client/pvp/PVPBuff.h"

#include "client/core/Saturate.h"

namespace twofold {

void PVPBuff::Affect(Attr& attr) const {
    const auto raise = [this](int& value) {
        // A share of 0.25 turns 150 into 187, because 37.5 is rounded down.
        value = SaturatingAdd(value, FloorToInt(AddValue * static_cast<float>(value)));
    };
    switch (BuffType) {
        case PVPBuffType::AddHP: raise(attr.HP); break;
        case PVPBuffType::AddAttack: raise(attr.Attack); break;
        case PVPBuffType::AddArmor: raise(attr.Armor); break;
    }
}

}  // namespace twofold
