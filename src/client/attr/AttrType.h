#pragma once

#include <array>
#include <string>

namespace twofold {

enum class AttrType { HP = 1, Attack, Armor, AttackRate, AttackRange, MoveSpeed, Critical, CriticalDamage, Hit, Dodge };

inline constexpr std::array kAttrTypes = {
    AttrType::HP,        AttrType::Attack,   AttrType::Armor,          AttrType::AttackRate, AttrType::AttackRange,
    AttrType::MoveSpeed, AttrType::Critical, AttrType::CriticalDamage, AttrType::Hit,        AttrType::Dodge};

// The key of the text that names an attribute and takes its value as the one argument.
inline std::string AttrTextKey(AttrType type) {
    return "ATTR_" + std::to_string(static_cast<int>(type));
}

}  // namespace twofold
