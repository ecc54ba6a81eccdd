/*
 * Searches the grid for a way from start to end by picking the cheapest open cell and expanding it
 * until the end itself is picked. Init must run before FindPath, since it sets the grid that the
 * lookups read. roads_ keeps the reached cells for the whole search, while open_ and Parent hold
 * indices into it, so the path can be traced back at the end.
 */
#include "battle/map/AStar.h"

#include <algorithm>
#include <cstdlib>

#include "battle/map/WalkGrid.h"
#include "engine/core/Log.h"

namespace twofold {
namespace {

constexpr Cell kAroundPos[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

int StepsBetween(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace

void AStar::Init(std::string_view searcher, const WalkGrid& grid, Cell startPos, Cell endPos,
                 std::span<const Cell> notWalkablePos) {
    searcher_ = searcher;
    grid_ = &grid;
    startPos_ = startPos;
    endPos_ = endPos;
    SetNotWalkPos(notWalkablePos);
}

void AStar::SetNotWalkPos(std::span<const Cell> cells) {
    notWalkable_.assign(cells.begin(), cells.end());
}

bool AStar::Iswalkable(Cell cell) const {
    return grid_->Contains(cell) && std::ranges::find(notWalkable_, cell) == notWalkable_.end();
}

const std::vector<Cell>& AStar::FindPath() {
    roads_.clear();
    open_.clear();
    path_.clear();
    reached_.assign(static_cast<std::size_t>(grid_->Count()), false);

    Open(startPos_, kNoParent);
    for (int picks = 0; picks < kMaxPicks && !open_.empty(); ++picks) {
        const int road = PickCheapest();
        if (roads_[road].Pos == endPos_) {
            TraceBack(road);
            return path_;
        }
        Expand(road);
    }
    // Also reached after kMaxPicks picks, even if open cells are left.
    Log::Info("[A*] {} ---> No Roads", searcher_);
    return path_;
}

void AStar::Open(Cell cell, int parent) {
    // Only the start may lie off the grid.
    if (const int index = grid_->IndexOf(cell); index != WalkGrid::kNotWalkable) reached_[index] = true;
    open_.push_back(static_cast<int>(roads_.size()));
    // With start (0, 0) and end (3, 0), cell (1, 0) costs 1 + 2 = 3 and cell (0, 1) costs 1 + 4 =
    // 5, so cells between the two go first.
    roads_.push_back({cell, StepsBetween(cell, startPos_) + StepsBetween(cell, endPos_), parent});
}

// Among equally cheap roads the oldest open one wins if it is one of them, otherwise the newest.
int AStar::PickCheapest() {
    auto best = open_.begin();
    for (auto other = open_.end() - 1; other != open_.begin(); --other) {
        if (roads_[*other].F < roads_[*best].F) best = other;
    }
    const int road = *best;
    open_.erase(best);
    return road;
}

void AStar::Expand(int road) {
    for (Cell step : kAroundPos) {
        // Looked up by index on each step, because Open may grow roads_ and move its elements.
        const Cell cell = roads_[road].Pos + step;
        if (Iswalkable(cell) && !reached_[grid_->IndexOf(cell)]) Open(cell, road);
    }
}

void AStar::TraceBack(int road) {
    // The start has no parent, so the loop stops before adding it.
    for (; roads_[road].Parent != kNoParent; road = roads_[road].Parent) path_.push_back(roads_[road].Pos);
    std::ranges::reverse(path_);
}

}  // namespace twofold
