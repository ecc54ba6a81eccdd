/*
 * Flattens the trees under the enabled root canvases into one list in drawing order, each entry
 * with the alpha, clip, sorting order and touch state that apply to it. The context goes down the
 * tree by value, so a modifier affects its own node and what is below, never siblings. Entries
 * also answer whether they catch a touch.
 */
#include "engine/ui/GraphicOrder.h"

#include <algorithm>

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace twofold {
namespace {

void Visit(const Node& node, GraphicContext context, std::vector<PlacedGraphic>& out) {
    const std::size_t first = out.size();
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled() || component->IsDestroyed()) continue;
        switch (component->DrawingRole()) {
            case Component::Role::None: break;
            case Component::Role::Graphic: {
                auto* graphic = static_cast<Graphic*>(component.get());
                // The context is left empty here and filled in once all the node's components have
                // been seen.
                out.push_back({{}, graphic, graphic, out.size()});
                break;
            }
            case Component::Role::Drawable:
            case Component::Role::WorldDrawable:
                out.push_back({{}, static_cast<Drawable*>(component.get()), nullptr, out.size()});
                break;
            case Component::Role::GraphicModifier:
                static_cast<const GraphicModifier*>(component.get())->Modify(context);
                break;
        }
    }
    // Done after the loop so that a modifier also reaches graphics listed before it on the same
    // node.
    for (std::size_t i = first; i < out.size(); ++i) static_cast<GraphicContext&>(out[i]) = context;
    for (const Node* child : node.Children()) {
        if (child->IsActive()) Visit(*child, context, out);
    }
}

}  // namespace

Rect PlacedGraphic::ScreenRect() const {
    return canvas->ViewTransform().Apply(drawable->GetNode()->WorldRect());
}

bool PlacedGraphic::Catches(Vec2 screenPoint) const {
    if (!graphic || !graphic->TakesTouches() || !blocksTouches) return false;
    if (clip.IsEmpty() || !clip.Contains(screenPoint)) return false;
    const Node& node = *graphic->GetNode();
    // A node scaled to zero has no inverse transform to bring the point into its own space.
    if (node.WorldTransform().Determinant() == 0) return false;
    return node.LocalRect().Contains(node.WorldToLocal(canvas->ScreenToWorld(screenPoint)));
}

void CollectDrawables(std::vector<PlacedGraphic>& out) {
    out.clear();
    for (const Canvas* canvas : Canvas::Enabled()) {
        // The root's walk already reaches nested canvases; starting from them too would list their
        // graphics twice.
        if (!canvas->IsRoot()) continue;
        Visit(*canvas->GetNode(), {canvas, canvas->SortingOrder(), {{0, 0}, Screen::Size()}}, out);
    }
    if (!std::ranges::is_sorted(out, {}, &PlacedGraphic::sortingOrder)) {
        // This sort is not stable, so the tree index settles ties: orders 0, 5, 0 at indexes 0, 1,
        // 2 come out as 0, 2, 1.
        std::ranges::sort(out, {},
                          [](const PlacedGraphic& entry) { return std::pair(entry.sortingOrder, entry.treeIndex); });
    }
}

void CollectGraphics(std::vector<PlacedGraphic>& out) {
    CollectDrawables(out);
    // Erasing keeps the drawing order of what remains.
    std::erase_if(out, [](const PlacedGraphic& entry) { return !entry.graphic; });
}

}  // namespace twofold
