#pragma once

#include "engine/ui/GraphicOrder.h"

namespace twofold {

// What lies below its node is neither drawn nor touched outside the node's rectangle.
class Clip : public GraphicModifier {
public:
    void Modify(GraphicContext& context) const override;
};

}  // namespace twofold
