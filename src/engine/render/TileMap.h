#pragma once

#include <memory>
#include <vector>

#include "engine/render/TileMapData.h"
#include "engine/render/WorldDrawable.h"

namespace twofold {

class Sprite;

// Draws what is in view of a map, with cell (0, 0) at its node's position and one unit to a cell.
class TileMap : public WorldDrawable {
public:
    TileMap() { SetLayer(SortingLayer::Ground); }

    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const Affine& worldToScreen) override;

    const TileMapData& Data() const { return *map_; }

private:
    void DrawLayer(Painter& painter, const TileMapData::Layer& layer, const Rect& view, const Affine& toScreen) const;

    std::shared_ptr<const TileMapData> map_;
    // One for each of the map's pictures.
    std::vector<std::shared_ptr<const Sprite>> sprites_;
    // How far any picture reaches from the corner of its cell.
    Rect reach_;
};

}  // namespace twofold
