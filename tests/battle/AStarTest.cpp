/*
 * Checks AStar::FindPath against a deliberately slow search and against small hand-made maps.
 * SearchLists keeps its open and closed cells in plain vectors, and on 400 random mazes both must
 * give the same cells in the same order, so the choice between equally good cells counts and not
 * just the length. Search builds a grid and a fresh finder for one question, calling Init before
 * FindPath because Init hands over the grid, the ends and the blocked cells.
 */
#include "battle/map/AStar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "battle/map/WalkGrid.h"
#include "engine/core/Log.h"

namespace twofold {
namespace {

using Cells = std::vector<Cell>;

// The same search on plain lists, as slow and as obvious as it can be written.
Cells SearchLists(const Cells& walkable, Cell start, Cell end) {
    struct Step {
        Cell cell;
        Cells path;
    };
    // City-block distance to both ends, not the steps walked. From (0,0) to (2,0) the cell (1,1)
    // costs 2 + 2 = 4, however long the way to it was.
    const auto cost = [&](const Step& step) {
        return std::abs(step.cell.x - start.x) + std::abs(step.cell.y - start.y) + std::abs(step.cell.x - end.x) +
               std::abs(step.cell.y - end.y);
    };
    std::vector<Step> open{{start, {}}};
    Cells closed;
    while (!open.empty()) {
        int best = 0;
        // The scan direction and the strict comparison settle ties: entry 0 wins if it is among
        // the cheapest, otherwise the newest of them does. Costs 2, 2 pick index 0, and costs 4,
        // 2, 2 pick index 2.
        for (int i = static_cast<int>(open.size()) - 1; i >= 0; --i) {
            if (cost(open[i]) < cost(open[best])) best = i;
        }
        const Step step = open[best];
        open.erase(open.begin() + best);
        closed.push_back(step.cell);
        // The start was opened with an empty path, so a search that starts at its end gives the
        // same empty result as one that finds no way.
        if (step.cell == end) return step.path;
        for (Cell offset : {Cell{-1, 0}, Cell{1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            Step next{step.cell + offset, step.path};
            next.path.push_back(next.cell);
            if (std::ranges::count(walkable, next.cell) && !std::ranges::count(closed, next.cell) &&
                !std::ranges::count(open, next.cell, &Step::cell)) {
                open.push_back(next);
            }
        }
    }
    return {};
}

Cells Search(const Cells& walkable, Cell start, Cell end, const Cells& blocked = {}) {
    const WalkGrid grid(walkable);
    AStar finder;
    finder.Init("Tester", grid, start, end, blocked);
    return finder.FindPath();
}

TEST(AStar, GivesTheSamePathsAsAPlainListSearchTiesIncluded) {
    Log::SetEnabled(false);
    std::mt19937 dice(7);
    const auto anyCell = [&] { return Cell{static_cast<int>(dice() % 12) - 4, static_cast<int>(dice() % 9) - 3}; };
    AStar finder;
    int found = 0;
    for (int maze = 0; maze < 400; ++maze) {
        Cells walkable(170);
        std::ranges::generate(walkable, anyCell);
        const WalkGrid grid(walkable);
        const Cell start = anyCell(), end = anyCell();
        // One finder serves all the mazes, so anything a search left behind for the next would
        // show as a difference.
        finder.Init("Tester", grid, start, end);
        const Cells& path = finder.FindPath();
        ASSERT_EQ(path, SearchLists(walkable, start, end)) << "maze " << maze;
        found += !path.empty();
    }
    Log::SetEnabled(true);
    // Two searches that both find nothing also agree, so enough mazes must have a way through.
    EXPECT_GT(found, 200);
}

TEST(AStar, LeavesOutTheStartAndAvoidsBlockedCells) {
    const Cells square{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(Search(square, {0, 0}, {0, 0}), Cells{});
    EXPECT_EQ(Search(square, {0, 0}, {1, 1}), (Cells{{1, 0}, {1, 1}}));
    EXPECT_EQ(Search(square, {0, 0}, {1, 1}, {{1, 0}}), (Cells{{0, 1}, {1, 1}}));
    // The start need not be walkable itself; only the cells stepped onto are checked.
    EXPECT_EQ(Search(square, {-1, 0}, {0, 0}), (Cells{{0, 0}}));
    EXPECT_EQ(Search(square, {0, 0}, {2, 0}), Cells{});
}

TEST(AStar, GivesUpAfterTenThousandPicks) {
    Cells corridor;
    for (int x = 0; x <= AStar::kMaxPicks; ++x) corridor.push_back({x, 0});
    // The start takes the first pick, so a cell n steps along the corridor is pick n + 1. The end
    // at kMaxPicks - 1 is the last one within the limit.
    EXPECT_EQ(Search(corridor, {0, 0}, {AStar::kMaxPicks - 1, 0}).size(), AStar::kMaxPicks - 1u);
    EXPECT_EQ(Search(corridor, {0, 0}, {AStar::kMaxPicks, 0}), Cells{});
}

}  // namespace
}  // namespace twofold
