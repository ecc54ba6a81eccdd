#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace twofold {

// A named point or rectangle of a map's object layers.
struct MapMarker {
    std::string name;
    // The point, or the rectangle's lower left corner.
    Vec2 position{};
    Vec2 size{};
    int line = 0;

    Rect Area() const { return {position, position + size}; }
};

// A map made in the Tiled editor: orthogonal, with CSV layers and tilesets that are collections of pictures. Measures
// are in cells, y points up, and cell (0, 0) is the lower left one.
struct TileMapData {
    static constexpr AssetKind kKind{"maps", ".tmx"};
    static std::shared_ptr<const TileMapData> Parse(const AssetFile& file);

    struct Picture {
        std::string sprite;
        // From the lower left corner of the cell it is painted on. It may be larger than a cell.
        Rect area;
    };

    struct Tile {
        // Index into `pictures`, or -1 for an empty cell.
        int picture = -1;
        bool flippedX = false;
        bool flippedY = false;

        bool IsPainted() const { return picture >= 0; }
    };

    struct Layer {
        std::string name;
        bool visible = true;
        Vec2 offset{};
        // Row by row from the top.
        std::vector<Tile> tiles;
    };

    // Both are null for an unknown name.
    const Layer* FindLayer(std::string_view name) const;
    const MapMarker* FindMarker(std::string_view name) const;
    // An empty tile outside the map.
    Tile TileAt(const Layer& layer, Cell cell) const;
    // Column by column from the left, each from the bottom; none for an unknown layer.
    std::vector<Cell> PaintedCells(std::string_view layer) const;

    Cell size{};
    // Lies under the layers and goes on beyond the map's edges.
    std::optional<Color> background;
    std::vector<Picture> pictures;
    // Back to front.
    std::vector<Layer> layers;
    std::vector<MapMarker> markers;
};

}  // namespace twofold
