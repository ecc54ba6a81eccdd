#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"

namespace twofold {

// Lets its node survive scene loads.
class DontDestroyThis : public Component {
    void OnCreate() override { Scenes::Keep(GetNode()); }
};

TWOFOLD_COMPONENT(DontDestroyThis);

}  // namespace twofold
