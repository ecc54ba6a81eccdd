/*
 * Reads a map's layout from its tile map in OnCreate and then hands out cells for placing
 * fighters. A missing marker throws, apart from the spawns after the first, which are optional.
 */
#include "battle/map/MapTile.h"

#include <algorithm>
#include <stdexcept>

#include "battle/map/MapPoint.h"
#include "engine/core/Random.h"
#include "engine/render/TileMap.h"
#include "engine/render/TileMapData.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

constexpr float kDarkSeconds = 1;

const MapMarker& MarkerOf(const TileMapData& map, const std::string& name) {
    if (const MapMarker* marker = map.FindMarker(name)) return *marker;
    throw std::runtime_error("The map has no marker " + name);
}

// Takes the Ref by value and tests it after the wait, as the picture may be gone by then.
Routine ShowAgain(Ref<Node> picture) {
    co_await Seconds(kDarkSeconds);
    if (picture) picture->SetActive(true);
}

}  // namespace

TWOFOLD_COMPONENT(MapTile);

void MapTile::Bind(Binder& bind) {
    bind.Required("MapID", MapID);
    bind.Field("goMap", goMap);
    bind.Field("StartPoint", StartPoint);
    bind.Field("EndPoint", EndPoint);
}

void MapTile::OnCreate() {
    const TileMapData& map = goMap->GetComponent<TileMap>()->Data();
    WallkablePos = map.PaintedCells("Walkable");
    grid_ = WalkGrid(WallkablePos);
    StartPos = Cell(MarkerOf(map, "Start").position);
    EndPos = Cell(MarkerOf(map, "End").position);
    Outline = MarkerOf(map, "Camera").Area();
    EnemyBornPos = {Cell(MarkerOf(map, "Spawn1").position)};
    // The numbers must follow on from Spawn1 without a gap: with Spawn1, Spawn2 and Spawn4 the
    // search stops at Spawn3 and two cells are kept.
    while (const MapMarker* spawn = map.FindMarker("Spawn" + std::to_string(EnemyBornPos.size() + 1))) {
        EnemyBornPos.emplace_back(spawn->position);
    }
    StartPoint->Cover({Vec2(StartPos), Vec2(StartPos + 1)});
    EndPoint->Cover(MarkerOf(map, "EndTrigger").Area());
}

void MapTile::ArmEndPoint() {
    EndPoint->GetNode()->SetActive(true);
}

const std::vector<Cell>& MapTile::GetBornPos(Cell originPos, int count) {
    bornPos.clear();
    if (grid_.Contains(originPos)) bornPos.push_back(originPos);
    // Each round adds all the walkable neighbours, so the list may be longer than asked: on open
    // ground a count of 10 gives 1 + 8 + 8 = 17 cells.
    while (std::ssize(bornPos) < count) {
        const std::size_t before = bornPos.size();
        for (int x = -1; x <= 1; ++x) {
            for (int y = -1; y <= 1; ++y) {
                const Cell cell = originPos + Cell{x, y};
                if (cell != originPos && grid_.Contains(cell)) bornPos.push_back(cell);
            }
        }
        // Nothing around it is walkable, so the rest share the origin.
        if (bornPos.size() == before) bornPos.resize(static_cast<std::size_t>(count), originPos);
    }
    return bornPos;
}

const std::vector<Cell>& MapTile::GetBornPosVertioal(Cell originPos, int count) {
    bornPos.clear();
    // From (4, 7) a count of 3 gives (4, 7), (4, 6) and (4, 5), whether they are walkable or not.
    for (int down = 0; down < count; ++down) bornPos.push_back(originPos - Cell{0, down});
    return bornPos;
}

Cell MapTile::RandomPos() const {
    std::vector<Cell> cells = WallkablePos;
    std::erase_if(cells, [this](Cell cell) { return cell == StartPos || cell == EndPos; });
    return cells.empty() ? StartPos : cells[Random::Range(0, static_cast<int>(cells.size()))];
}

void MapTile::MapDark() {
    // While the picture is hidden a further call ends here, so it neither prolongs the dark nor
    // starts a second timer.
    if (!goMap->IsActive()) return;
    goMap->SetActive(false);
    StartFreeTask(ShowAgain(goMap));
}

}  // namespace twofold
