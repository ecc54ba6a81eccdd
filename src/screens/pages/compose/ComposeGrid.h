#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace twofold {

// A cell of the merge page. A card dropped on it moves there, merges with the card it holds, or swaps with it.
class ComposeGrid : public Component, public DropHandler {
public:
    void OnDrop(const PointerEvent& event) override;
};

}  // namespace twofold
