#pragma once

#include <vector>

#include "client/core/TableRows.h"
#include "client/game/GameEnums.h"

namespace twofold {

// A row of the table "Map": one level of the campaign.
struct MapData {
    static constexpr int MaxEnemyCount = 5;
    static constexpr int kFirstMapID = 1001;

    static MapData FromRow(const TableRow& row);

    // The neighbouring rows; at either end of the table, this row itself.
    const MapData* NextMap() const;
    const MapData* LastMap() const;
    bool IsNextMapBoss() const;

    int MapID = 0;
    twofold::MapType MapType = twofold::MapType::Normal;
    int MapLevel = 0;
    std::vector<int> EnemiesID;
    int EnemyLevel = 0;
    float AttackParam = 0;
    float ArmorParam = 0;
    float HPParam = 0;
    // Coins for each kill, and for each minute offline.
    int OutGold = 0;
    int Offine = 0;
};

}  // namespace twofold
