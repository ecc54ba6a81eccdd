#pragma once

#include <vector>

#include "battle/map/WalkGrid.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace twofold {

class MapPoint;

// The root of a map: where fighters may walk, start, spawn and leave, as its tile map says. The
// MapManager keeps every one that it has loaded.
class MapTile : public Component {
public:
    int MapID = 0;
    Ref<MapPoint> StartPoint;
    Ref<MapPoint> EndPoint;
    // One for each wave.
    std::vector<Cell> EnemyBornPos;
    Cell StartPos{0, 0};
    Cell EndPos{0, 0};
    std::vector<Cell> WallkablePos;
    // What the camera may show.
    Rect Outline;

    void Bind(Binder& bind) override;

    const WalkGrid& Grid() const { return grid_; }
    bool IsActice() const { return GetNode()->IsActive(); }
    void SetIsActice(bool active) { GetNode()->SetActive(active); }
    void ArmEndPoint();

    // Both give at least `count` cells, good until the next call of either. The first takes the
    // walkable ones at and round the origin, repeating them as needed; the second a column downward.
    const std::vector<Cell>& GetBornPos(Cell originPos, int count);
    const std::vector<Cell>& GetBornPosVertioal(Cell originPos, int count);
    // A walkable cell other than the start and the end, or the start when there is none.
    Cell RandomPos() const;
    // Hides the picture for a second.
    void MapDark();

protected:
    void OnCreate() override;

private:
    Ref<Node> goMap;
    WalkGrid grid_;
    std::vector<Cell> bornPos;
};

}  // namespace twofold
