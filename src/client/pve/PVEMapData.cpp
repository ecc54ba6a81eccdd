/*
 * Moves between dungeon levels by stepping through LevelID in the table that PVEModule holds. The
 * pointers returned lead into that table, so they are valid only as long as its rows stay in
 * place.
 */
#include "client/pve/PVEMapData.h"

#include "client/core/Client.h"
#include "client/pve/PVEModule.h"

namespace twofold {
namespace {

const PVEMapData* FindLevel(int levelID) {
    return Client::Ins()->PVE->PVEMapDatas.Find(levelID);
}

// IDs have to follow each other without gaps, because a missing ID is taken for the end of the
// table.
const PVEMapData* Neighbour(const PVEMapData& level, int step) {
    const PVEMapData* found = FindLevel(level.LevelID + step);
    return found ? found : &level;
}

// Multiplying by the step lets one test serve both directions: going back from chapter 3, a row of
// chapter 2 gives (2 - 3) * -1 = 1 and ends the walk. Backward, this finds the last level of the
// earlier chapter, not its first.
const PVEMapData* ChapterBeyond(const PVEMapData& level, int step) {
    const PVEMapData* row = FindLevel(level.LevelID + step);
    while (row && (row->Chapters - level.Chapters) * step <= 0) row = FindLevel(row->LevelID + step);
    return row;
}

}  // namespace

PVEMapData PVEMapData::FromRow(const TableRow& row) {
    return {.LevelID = row["LevelID"].AsInt(),
            .MapID = row["MapID"].AsInt(),
            .Chapters = row["Chapters"].AsInt(),
            .LevelIndex = row["MapIndex"].AsInt(),
            .LevelCount = row["MapCount"].AsInt(),
            .BossID = row["BossID"].AsInt(),
            .BossLevel = row["BossLevel"].AsInt(),
            .AttackParam = row["AttackParam"].AsFloat(),
            .ArmorParam = row["ArmorParam"].AsFloat(),
            .HPParam = row["HPParam"].AsFloat()};
}

const PVEMapData* PVEMapData::NextLevel() const {
    return Neighbour(*this, 1);
}
const PVEMapData* PVEMapData::PrevLevel() const {
    return Neighbour(*this, -1);
}
const PVEMapData* PVEMapData::NextChapter() const {
    return ChapterBeyond(*this, 1);
}
const PVEMapData* PVEMapData::PrevChapter() const {
    return ChapterBeyond(*this, -1);
}

}  // namespace twofold
