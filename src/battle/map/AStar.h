#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace twofold {

class WalkGrid;

// Finds a four-neighbour path over a map's walkable cells. Every fighter owns one and reuses its
// buffers, so a search allocates nothing once they have grown.
class AStar {
public:
    static constexpr int kMaxPicks = 10000;

    // The grid and the searcher's name, which only the log uses, must last until FindPath returns.
    void Init(std::string_view searcher, const WalkGrid& grid, Cell startPos, Cell endPos,
              std::span<const Cell> notWalkablePos = {});
    void SetNotWalkPos(std::span<const Cell> cells);
    bool Iswalkable(Cell cell) const;

    // The cells from the first step to the end; empty when already there or when there is no way.
    const std::vector<Cell>& FindPath();

private:
    static constexpr int kNoParent = -1;

    // A cell that the search has reached. Its cost counts the straight distance from the start, not
    // the steps walked, so a cell is never reached a second time more cheaply.
    struct Road {
        Cell Pos;
        int F;
        int Parent;
    };

    void Open(Cell cell, int parent);
    int PickCheapest();
    void Expand(int road);
    void TraceBack(int road);

    std::string_view searcher_;
    const WalkGrid* grid_ = nullptr;
    Cell startPos_{0, 0};
    Cell endPos_{0, 0};
    std::vector<Cell> notWalkable_;
    std::vector<Road> roads_;
    std::vector<int> open_;
    std::vector<unsigned char> reached_;
    std::vector<Cell> path_;
};

}  // namespace twofold
