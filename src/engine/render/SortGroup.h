#pragma once

#include "engine/render/WorldDrawable.h"

namespace twofold {

// Makes everything on and below its node sort as one, in tree order: nothing gets between a figure and its weapon.
class SortGroup : public WorldDrawable {
public:
    bool SortsDescendants() const override { return true; }
    void Draw(Painter&, const Affine&) override {}
};

}  // namespace twofold
