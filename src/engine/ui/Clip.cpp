/*
 * Narrows the context's clip to its node's rectangle on screen, rounded to whole pixels.
 * Intersecting means it can't widen the clip it is given.
 */
#include "engine/ui/Clip.h"

#include <glm/common.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

namespace twofold {

TWOFOLD_COMPONENT(Clip);

void Clip::Modify(GraphicContext& context) const {
    const Rect onScreen = context.canvas->ViewTransform().Apply(GetNode()->WorldRect());
    context.clip = context.clip.Intersection({glm::round(onScreen.min), glm::round(onScreen.max)});
}

}  // namespace twofold
