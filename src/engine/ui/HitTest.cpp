/*
 * Finds what lies under a screen point by walking the same list that drawing uses, and answers
 * related questions about touches. TapReaches builds on HitTest, so a node covered by another
 * graphic is not reached.
 */
#include "engine/ui/HitTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace twofold {
namespace {

template <class... Handlers>
bool IsAnyOf(const Component* component) {
    return (... || (dynamic_cast<const Handlers*>(component) != nullptr));
}

}  // namespace

Node* HitTest(Vec2 screenPoint) {
    std::vector<PlacedGraphic> graphics;
    CollectGraphics(graphics);
    // The list runs from back to front, so going backwards makes the first catch the topmost one.
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        if (placed->Catches(screenPoint)) return placed->graphic->GetNode();
    }
    return nullptr;
}

bool TapReaches(Vec2 screenPoint, const Node& node) {
    const Node* hit = HitTest(screenPoint);
    // A hit on a child counts as well, such as the label inside a button.
    return hit && hit->IsWithin(&node);
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
    const Canvas* canvas = Canvas::RootOf(&node);
    // Without a canvas above it, the point is taken as a world position unchanged.
    return node.WorldToLocal(canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint);
}

bool TakesTouches(const Node& node) {
    return std::ranges::any_of(node.GetComponents<Component>(), [](const Component* component) {
        return component->IsEnabled() &&
               IsAnyOf<PointerPressHandler, PointerClickHandler, DragHandler, DropHandler>(component);
    });
}

}  // namespace twofold
