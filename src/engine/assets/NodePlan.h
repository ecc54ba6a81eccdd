#pragma once

#include "engine/assets/Element.h"
#include "engine/scene/Node.h"

namespace twofold {

// One node of a template, with its includes, styles and shorthands worked out.
struct NodePlan {
    static NodePlan Read(const AssetFile& file);

    std::string name;
    Placement placement;
    Vec2 scale{1, 1};
    float rotation = 0;
    bool active = true;
    std::vector<Element> components;
    std::vector<NodePlan> children;
};

}  // namespace twofold
