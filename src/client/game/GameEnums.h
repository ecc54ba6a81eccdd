#pragma once

// Tables and saves hold these as their numbers.
namespace twofold {

enum class ProfessionType { None, Soldier, Arrow, Magic, Pastor, Knight, Enemy, Boss };
enum class HeroType { Hero, Enemy, Boss };
enum class MapType { Normal, Boss };
enum class MainEquipType { None, Wand, Hammer, Sword, Arrow };
enum class GameMode { Normal, Boss, Pvp, Pve };

// Whether the player can have heroes of this profession.
constexpr bool IsPlayable(ProfessionType profession) {
    return profession >= ProfessionType::Soldier && profession <= ProfessionType::Knight;
}

}  // namespace twofold
