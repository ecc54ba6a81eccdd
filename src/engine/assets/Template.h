#pragma once

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace twofold {

struct NodePlan;
class Template;
using TemplatePtr = std::shared_ptr<const Template>;

// A tree of nodes and components described in XML (see docs/templates.md), from which instances are made.
class Template {
public:
    static constexpr AssetKind kKind{"templates", ".xml"};
    static TemplatePtr Parse(const AssetFile& file);

    Template(std::string name, NodePlan plan);
    ~Template();

    // The last part of its path.
    const std::string& Name() const { return name_; }

    // Builds an instance named after the template plus "(Clone)". It is bound and in place before any hook runs.
    // Throws `ContentError` for an unknown component, attribute, reference, action or asset, and leaves nothing.
    Node* Instantiate(Node* parent = nullptr) const;
    // The same at a position in the world.
    Node* Instantiate(Node* parent, Vec2 position, float rotation = 0) const;
    Node* InstantiateAs(std::string name, Node* parent) const;
    // An instance that is still inactive, whatever the template says.
    Node* InstantiateInactive(Node* parent = nullptr) const;

private:
    std::string name_;
    std::unique_ptr<const NodePlan> plan_;
};

}  // namespace twofold
