/*
 * Draws the tiles of a map that lie under the painter's clip, each as a sprite placed by its cell.
 * Bind loads one sprite for each of the map's pictures, in the same order, so that a tile's
 * picture number indexes both lists. It also widens one rectangle to hold every picture's area.
 * Draw turns the clip into the map's own units, and DrawLayer uses that rectangle to pick the
 * cells worth visiting. Bind must come before Draw, as the map is null until then.
 */
#include "engine/render/TileMap.h"

#include <glm/common.hpp>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"

namespace twofold {

TWOFOLD_COMPONENT(TileMap);

void TileMap::Bind(Binder& bind) {
    WorldDrawable::Bind(bind);
    bind.Required("map", map_);
    for (const TileMapData::Picture& picture : map_->pictures) {
        sprites_.push_back(Assets::Require<Sprite>(picture.sprite));
        reach_ = {glm::min(reach_.min, picture.area.min), glm::max(reach_.max, picture.area.max)};
    }
}

void TileMap::Draw(Painter& painter, const Affine& worldToScreen) {
    const Affine toScreen = ToScreen(worldToScreen);
    const Rect view = toScreen.Inverse().Apply(painter.Clip());
    if (map_->background) painter.DrawSprite(nullptr, painter.Clip(), {}, {*map_->background});
    for (const TileMapData::Layer& layer : map_->layers) {
        if (layer.visible) DrawLayer(painter, layer, view, toScreen);
    }
}

void TileMap::DrawLayer(Painter& painter, const TileMapData::Layer& layer, const Rect& view,
                        const Affine& toScreen) const {
    // A picture may reach into view from a cell outside it, so the range is widened by the reach.
    // With a view from 3.5 to 8.2, no offset and pictures reaching from 0 to 2, cells 2 to 8 are
    // visited. A layer wholly out of view gives a first cell beyond the last, and the loops do not
    // run.
    const Cell first = glm::max(glm::ceil(view.min - layer.offset - reach_.max), Vec2(0));
    const Cell last = glm::min(glm::floor(view.max - layer.offset - reach_.min), Vec2(map_->size - 1));
    // From the top down, so that what stands nearer covers what stands behind it.
    for (int y = last.y; y >= first.y; --y) {
        for (int x = first.x; x <= last.x; ++x) {
            const TileMapData::Tile tile = map_->TileAt(layer, {x, y});
            if (!tile.IsPainted()) continue;
            const Rect& area = map_->pictures[tile.picture].area;
            // The origin is the picture's middle, so a flip mirrors it in place. An area of 1 by 2
            // from the corner of cell (3, 4) has its origin at (3.5, 5).
            const Affine placed{.x = {tile.flippedX ? -1 : 1, 0},
                                .y = {0, tile.flippedY ? -1 : 1},
                                .origin = Vec2(x, y) + layer.offset + area.Center()};
            painter.DrawSprite(sprites_[tile.picture].get(), Rect::Around({}, area.Size()), toScreen * placed);
        }
    }
}

}  // namespace twofold
