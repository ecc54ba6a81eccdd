#pragma once

#include "client/equip/EquipInfo.h"

namespace twofold {

// Asks whether to sell these items for fragments. A yes pays for those that can still be sold by then.
void OfferEquipSale(EquipList items);

}  // namespace twofold
