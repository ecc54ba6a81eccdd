/*
 * Binds colour, grey and touch settings. "alpha" follows "color" so that it can replace that
 * colour's alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Binder.h"

namespace twofold {

void Graphic::Bind(Binder& bind) {
    bind.Field("color", color_);
    bind.Field("alpha", color_.a);
    bind.Field("grey", grey_);
    bind.Field("touch", touch_);
}

}  // namespace twofold
