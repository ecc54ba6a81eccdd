#pragma once

#include "engine/ui/LayoutGroup.h"

namespace twofold {

// Places children one after another. A child that fills its parent across the line is stretched to the padding.
class LinearLayout : public LayoutGroup {
protected:
    explicit LinearLayout(int axis) : along_(axis), across_(1 - axis) {}

private:
    struct Slot {
        Node* node = nullptr;
        Vec2 size{};
        float flex = 0;
        glm::bvec2 fitsText{false};
    };

    void Arrange(const std::vector<Node*>& children) override;
    Slot Measure(Node& child);
    void ShareOut(std::vector<Slot>& slots) const;
    Vec2 Extent(const std::vector<Slot>& slots) const;
    bool Stretches(const Node& child) const;

    int along_;
    int across_;
};

// Left to right.
class Row : public LinearLayout {
public:
    Row() : LinearLayout(0) {}
};

// Top to bottom.
class Column : public LinearLayout {
public:
    Column() : LinearLayout(1) {}
};

}  // namespace twofold
