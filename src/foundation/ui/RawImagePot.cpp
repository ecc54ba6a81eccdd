/*
 * Swaps an image's stretched placement for a fixed one of the bound size.
 */
#include "foundation/ui/RawImagePot.h"

#include "engine/scene/Binder.h"

namespace twofold {

void RawImagePot::Bind(Binder& bind) {
    Image::Bind(bind);
    bind.Field("OriginSize", OriginSize);
}

void RawImagePot::SetOriginSize() {
    Placement placement = GetNode()->GetPlacement();
    // Only with equal anchors is `sizeDelta` the size itself, not an addition to the parent's.
    placement.anchorMax = placement.anchorMin;
    placement.sizeDelta = OriginSize;
    GetNode()->SetPlacement(placement);
}

TWOFOLD_COMPONENT(RawImagePot);

}  // namespace twofold
