/*
 * Multiplies alpha into the context, so a group at 0.5 inside another at 0.5 shows at 0.25. Touch
 * blocking can only be turned off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Binder.h"

namespace twofold {

TWOFOLD_COMPONENT(CanvasGroup);

void CanvasGroup::Bind(Binder& bind) {
    bind.Field("alpha", alpha_);
    bind.Field("blocksTouches", blocksTouches_);
}

void CanvasGroup::Modify(GraphicContext& context) const {
    context.alpha *= alpha_;
    context.blocksTouches = context.blocksTouches && blocksTouches_;
}

}  // namespace twofold
