/*
 * Reads campaign levels from table rows and steps between neighbouring ones. The steps look in the
 * GameModule's MapDatas, so they work only once that table is filled.
 */
#include "client/game/MapData.h"

#include "client/core/Client.h"
#include "client/game/GameModule.h"

namespace twofold {
namespace {

std::vector<int> ReadEnemies(const TableRow& row) {
    std::vector<int> ids;
    for (int column = 0; column < MapData::MaxEnemyCount; ++column) {
        // Zero marks an unused column and is skipped: 7, 0, 9 becomes [7, 9], so an index in the
        // list need not be the column number.
        if (const int id = row["Enemy" + std::to_string(column)].OptInt(); id != 0) ids.push_back(id);
    }
    return ids;
}

}  // namespace

MapData MapData::FromRow(const TableRow& row) {
    return {
        .MapID = row["MapID"].AsInt(),
        .MapType = row["MapType"].AsEnum<twofold::MapType>(),
        .MapLevel = row["MapLevel"].AsInt(),
        .EnemiesID = ReadEnemies(row),
        .EnemyLevel = row["EnemyLevel"].AsInt(),
        .AttackParam = row["AttackParam"].AsFloat(),
        .ArmorParam = row["ArmorParam"].AsFloat(),
        .HPParam = row["HPParam"].AsFloat(),
        .OutGold = row["OutGold"].AsInt(),
        .Offine = row["Offine"].AsInt(),
    };
}

const MapData* MapData::NextMap() const {
    const TableMap<MapData>& maps = Client::Ins()->Game->MapDatas;
    // Relies on map ids without gaps: 1001 leads to 1002.
    return MapID == maps.Last().MapID ? this : &maps.At(MapID + 1);
}

const MapData* MapData::LastMap() const {
    const TableMap<MapData>& maps = Client::Ins()->Game->MapDatas;
    // The row before this one, not the table's last.
    return MapID == maps.First().MapID ? this : &maps.At(MapID - 1);
}

bool MapData::IsNextMapBoss() const {
    // On the last row NextMap is the row itself, so this tells whether that one is a boss.
    return NextMap()->MapType == twofold::MapType::Boss;
}

}  // namespace twofold
