/*
 * Adds a touch-catching component to a node at most once, however often asked.
 */
#include "engine/ui/TouchArea.h"

#include "engine/scene/ComponentRegistry.h"

namespace twofold {

void TouchArea::Cover(Node& node) {
    if (!node.GetComponent<TouchArea>()) node.AddComponent<TouchArea>();
}

TWOFOLD_COMPONENT(TouchArea);

}  // namespace twofold
