#pragma once

#include "client/core/TableRows.h"

namespace twofold {

// A row of the table "PVE": one level of the dungeon.
struct PVEMapData {
    static constexpr int kFirstLevelID = 1001;

    static PVEMapData FromRow(const TableRow& row);

    // The neighbouring rows; at either end of the table, this row itself.
    const PVEMapData* NextLevel() const;
    const PVEMapData* PrevLevel() const;
    // The nearest row of a later or an earlier chapter, or null.
    const PVEMapData* NextChapter() const;
    const PVEMapData* PrevChapter() const;
    bool IsLastLevel() const { return LevelIndex == LevelCount; }

    int LevelID = 0;
    // Names the chapter's pictures.
    int MapID = 0;
    int Chapters = 0;
    int LevelIndex = 0;
    int LevelCount = 0;
    int BossID = 0;
    int BossLevel = 0;
    float AttackParam = 0;
    float ArmorParam = 0;
    float HPParam = 0;
};

}  // namespace twofold
