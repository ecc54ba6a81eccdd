/*
 * Only registers the component; its whole behaviour is in the header.
 */
#include "engine/render/SortGroup.h"

#include "engine/scene/ComponentRegistry.h"

namespace twofold {

TWOFOLD_COMPONENT(SortGroup);

}  // namespace twofold
