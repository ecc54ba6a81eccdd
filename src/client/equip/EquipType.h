#pragma once

#include <array>
#include <cstddef>

namespace twofold {

// The slot in which an item is worn.
enum class EquipType { Weapon, Helmet, Suit, Shoe, Ring };

inline constexpr std::array kEquipTypes = {EquipType::Weapon, EquipType::Helmet, EquipType::Suit, EquipType::Shoe,
                                           EquipType::Ring};

constexpr std::size_t SlotOf(EquipType type) {
    return static_cast<std::size_t>(type);
}

}  // namespace twofold
