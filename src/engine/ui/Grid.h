#pragma once

#include "engine/ui/LayoutGroup.h"

namespace twofold {

// How many cells of that width, with gaps between them, go into the room; at least one.
int CellsThatFit(float room, float cell, float gap);

// Places children in equal cells, row by row from the top left.
class Grid : public LayoutGroup {
public:
    void Bind(Binder& bind) override;

private:
    void Arrange(const std::vector<Node*>& children) override;

    // Zero takes the size of the first child.
    Vec2 cell_{};
    // Zero is as many as fit.
    int columns_ = 0;
};

}  // namespace twofold
