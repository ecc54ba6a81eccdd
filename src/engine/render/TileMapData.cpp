/*
 * Looks up a parsed map's layers and markers by name and its tiles by cell. Name searches run from
 * the front, so the first of equal names wins. Cells count y upwards while the tiles are stored
 * from the top row down; TileAt converts between the two, and PaintedCells goes through it.
 */
#include "engine/render/TileMapData.h"

#include <algorithm>

#include "engine/render/TmxReader.h"

namespace twofold {

std::shared_ptr<const TileMapData> TileMapData::Parse(const AssetFile& file) {
    return std::make_shared<TileMapData>(ReadTmx(file, Assets::ReadFile));
}

const TileMapData::Layer* TileMapData::FindLayer(std::string_view name) const {
    const auto found = std::ranges::find(layers, name, &Layer::name);
    return found == layers.end() ? nullptr : &*found;
}

const MapMarker* TileMapData::FindMarker(std::string_view name) const {
    const auto found = std::ranges::find(markers, name, &MapMarker::name);
    return found == markers.end() ? nullptr : &*found;
}

TileMapData::Tile TileMapData::TileAt(const Layer& layer, Cell cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) return {};
    // In a map 4 wide and 3 high, cell (1, 0) is in the last stored row, at (3 - 1 - 0) * 4 + 1 =
    // 9. This needs one tile for each cell, which the TMX reader checks.
    return layer.tiles[(size.y - 1 - cell.y) * size.x + cell.x];
}

std::vector<Cell> TileMapData::PaintedCells(std::string_view layer) const {
    std::vector<Cell> cells;
    const Layer* found = FindLayer(layer);
    for (int x = 0; found && x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            if (TileAt(*found, {x, y}).IsPainted()) cells.emplace_back(x, y);
        }
    }
    return cells;
}

}  // namespace twofold
