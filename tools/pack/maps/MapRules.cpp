/*
 * Holds one parsed map to the geometry that a battle relies on and stops at the first breach. A
 * flood fill from the Start marker collects the cells that can be walked to, and the later steps
 * ask that set whether each marker has room and whether the camera can follow. So the fill has to
 * come first: with an empty set RequireReachable would refuse every cell, and CheckCamera would
 * test no view at all. The map id decides how many waves are expected, in what formation they
 * stand and how the camera's bounds are reshaped.
 */
#include "pack/maps/MapRules.h"

#include <fmt/format.h>

#include <set>

namespace twofold {
namespace {

constexpr int kFirstBossMap = 1000;
constexpr int kFirstLadderMap = 3001;
constexpr int kWavesOfNormalMap = 3;
constexpr int kTeamSize = 5;

// A wave appears when a hero is within 5 cells of its spawn, and that should take a walk.
constexpr float kLeastWalk = 8;
// How far from its spawn, to any side, a fight is taken to spread.
constexpr float kFightReach = 3;

// The camera holds the first hero in the upper part of the screen, above an open page. With less landscape than this
// round him its bounds would push him out of there, on the widest or on the tallest screen.
constexpr Insets kViewRoundHero{.left = 10, .top = 7, .right = 10, .bottom = 14};
// What the boss, dungeon and ladder modes do to the camera's bounds.
constexpr Affine kDuelBounds{.x = {1, 0}, .y = {0, 0.5f}, .origin = {0, 2.4f}};
// In cells. Keeps rounding in the scaled bounds from failing a rectangle that just touches the
// edge.
constexpr float kTolerance = 0.01f;

// Two opposite corners are enough, since both rectangles are parallel to the axes.
bool Encloses(const Rect& outer, const Rect& inner) {
    const Rect lenient{outer.min - kTolerance, outer.max + kTolerance};
    return lenient.Contains(inner.min) && lenient.Contains(inner.max);
}

// The unit square that has the cell as its lower corner: cell (3, 4) spans (3, 4) to (4, 5).
Rect AreaOf(Cell cell) {
    return {Vec2(cell), Vec2(cell + 1)};
}

// Keeps references to the file name and the map, so it must not outlive either.
class MapRules {
public:
    MapRules(const std::string& file, int id, const TileMapData& map) : file_(file), id_(id), map_(map) {}

    void Check() {
        const MapMarker& start = Point("Start");
        FindReachable(start.position);
        // The team stands in a column with the marker at its top: a start at (4, 10) needs (4, 10)
        // down to (4, 6).
        for (Cell cell : ColumnBelow(start)) RequireReachable(start, cell);
        const MapMarker& end = Point("End");
        RequireReachable(end, end.position);

        const MapMarker& trigger = Marker("EndTrigger");
        if (!Encloses(trigger.Area(), AreaOf(end.position))) Fail(trigger, "does not cover the end cell");
        if (trigger.Area().Overlaps(Rect::Around({}, Vec2(2)))) Fail(trigger, "covers (0, 0), where fighters appear");

        CheckSpawns(start, trigger);
        CheckCamera();
    }

private:
    [[noreturn]] void Fail(const MapMarker& marker, const std::string& problem) const {
        throw ContentError(file_, marker.line, marker.name + " " + problem);
    }

    const MapMarker& Marker(const std::string& name) const {
        const MapMarker* marker = map_.FindMarker(name);
        if (!marker) throw ContentError(file_, 1, "the map needs a marker named " + name);
        return *marker;
    }

    const MapMarker& Point(const std::string& name) const {
        const MapMarker& marker = Marker(name);
        if (!Rect{{}, Vec2(map_.size)}.Contains(marker.position)) Fail(marker, "lies outside the map");
        // Later steps turn positions into cells without looking again, so a fraction has to be
        // refused here: (2.5, 3) would quietly become (2, 3).
        if (marker.position != Vec2(Cell(marker.position))) Fail(marker, "is not on whole coordinates");
        return marker;
    }

    static std::vector<Cell> ColumnBelow(const MapMarker& top) {
        std::vector<Cell> cells;
        for (int i = 0; i < kTeamSize; ++i) cells.push_back(Cell(top.position) - Cell{0, i});
        return cells;
    }

    static std::vector<Cell> BlockAround(const MapMarker& centre) {
        std::vector<Cell> cells;
        for (int x : {-1, 0, 1}) {
            for (int y : {-1, 0, 1}) cells.push_back(Cell(centre.position) + Cell{x, y});
        }
        return cells;
    }

    // Fills depth first with a stack of its own. Neighbours are pushed without a bounds check, so
    // TileAt is also asked about cells just outside the map.
    void FindReachable(Cell start) {
        const TileMapData::Layer* walkable = map_.FindLayer("Walkable");
        if (!walkable || walkable->visible) throw ContentError(file_, 1, "the map needs a hidden layer named Walkable");
        for (std::vector<Cell> open{start}; !open.empty();) {
            const Cell cell = open.back();
            open.pop_back();
            // A cell can be pushed by several neighbours. The emplace both records it and tells
            // whether it was there already, which is what brings the loop to an end.
            if (!map_.TileAt(*walkable, cell).IsPainted() || !reachable_.emplace(cell.x, cell.y).second) continue;
            // Cells that touch only at a corner are not joined.
            for (Cell step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, 1}, Cell{0, -1}}) open.push_back(cell + step);
        }
    }

    void RequireReachable(const MapMarker& marker, Cell cell) const {
        if (reachable_.contains({cell.x, cell.y})) return;
        Fail(marker, fmt::format("needs cell ({}, {}) to be walkable and joined to the start", cell.x, cell.y));
    }

    void CheckSpawns(const MapMarker& start, const MapMarker& trigger) const {
        const int waves = id_ < kFirstBossMap ? kWavesOfNormalMap : 1;
        // Looks for Spawn4 on a normal map and for Spawn2 on the others.
        if (const MapMarker* extra = map_.FindMarker(fmt::format("Spawn{}", waves + 1))) {
            Fail(*extra, "is one more than this map has waves");
        }
        // Grows with each wave, so the third spawn is measured against the start column and the
        // cells of both earlier fights.
        std::vector<Cell> behind = ColumnBelow(start);
        for (int wave = 1; wave <= waves; ++wave) {
            const MapMarker& spawn = Point(fmt::format("Spawn{}", wave));
            for (Cell cell : behind) {
                // Measured in a straight line, not along the path. Exactly 8 passes: a spawn at
                // (12, 5) is far enough from cell (4, 5).
                if (Length(Vec2(cell) - spawn.position) >= kLeastWalk) continue;
                Fail(spawn, fmt::format("lies within {} cells of the start or of an earlier fight", kLeastWalk));
            }
            for (Cell cell : id_ >= kFirstLadderMap ? ColumnBelow(spawn) : BlockAround(spawn)) {
                RequireReachable(spawn, cell);
                // Added only after this wave's own distance check, or the spawn would be found too
                // close to itself.
                behind.push_back(cell);
            }
            // 7 cells wide and high: the spawn's own cell and 3 more to each side.
            const Rect fight = Rect::Around(AreaOf(spawn.position).Center(), Vec2(2 * kFightReach + 1));
            if (trigger.Area().Overlaps(fight)) Fail(trigger, "reaches into the fight at " + spawn.name);
        }
    }

    void CheckCamera() const {
        const MapMarker& camera = Marker("Camera");
        // On the other maps the height is halved and moved up: an area from y = 0 to 20 becomes
        // 2.4 to 12.4.
        const Rect bounds = id_ < kFirstBossMap ? camera.Area() : kDuelBounds.Apply(camera.Area());
        if (!Encloses({{}, Vec2(map_.size)}, bounds)) Fail(camera, "shows what lies beyond the map");
        // Takes in every cell that can be walked to, so a side path far from the markers also
        // limits how tight the camera may be. A hero at (20, 20) needs bounds that hold (10, 6) to
        // (30, 27).
        for (const auto& [x, y] : reachable_) {
            const Rect view{{x - kViewRoundHero.left, y - kViewRoundHero.bottom},
                            {x + kViewRoundHero.right, y + kViewRoundHero.top}};
            if (!Encloses(bounds, view)) Fail(camera, fmt::format("is too tight to follow a hero to ({}, {})", x, y));
        }
    }

    const std::string& file_;
    int id_;
    const TileMapData& map_;
    std::set<std::pair<int, int>> reachable_;
};

}  // namespace

void CheckMapRules(const std::string& file, int id, const TileMapData& map) {
    MapRules(file, id, map).Check();
}

}  // namespace twofold
