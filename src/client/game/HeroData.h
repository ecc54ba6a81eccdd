#pragma once

#include <string>
#include <vector>

#include "client/attr/Attr.h"
#include "client/game/GameEnums.h"

namespace twofold {

// A row of the table "Hero": one level of a profession, an enemy or a boss.
struct HeroData {
    static constexpr int kMaxLevel = 50;
    static constexpr int kIdsPerProfession = 1000;

    static constexpr int IdOf(twofold::ProfessionType profession, int level) {
        return static_cast<int>(profession) * kIdsPerProfession + level;
    }
    static HeroData FromRow(const TableRow& row);

    int ID = 0;
    twofold::ProfessionType ProfessionType = twofold::ProfessionType::None;
    twofold::MainEquipType MainEquipType = twofold::MainEquipType::None;
    int Lv = 0;
    std::string Name;
    HeroType Type = HeroType::Hero;
    Attr BaseAttr;
    std::vector<int> Skills;
};

}  // namespace twofold
