/*
 * Builds live nodes from a parsed plan, as often as asked. Each instance is first built inactive
 * and without a parent, then its components are bound, and only then is it attached, adjusted and
 * given the active state of the plan.
 */
#include "engine/assets/Template.h"

#include "engine/assets/NodePlan.h"
#include "engine/scene/Binder.h"
#include "engine/scene/ComponentRegistry.h"

namespace twofold {
namespace {

using Unbound = std::vector<std::pair<Component*, const Element*>>;

void Build(const NodePlan& plan, Node* node, Unbound& unbound) {
    node->SetPlacement(plan.placement);
    node->SetScale(plan.scale);
    node->SetRotation(plan.rotation);
    for (const Element& element : plan.components) {
        auto component = ComponentRegistry::Create(element.tag);
        if (!component) element.where.Fail("unknown component " + element.tag);
        // The pair points into the plan, which must stay unchanged until binding is done.
        unbound.emplace_back(node->Attach(std::move(component)), &element);
    }
    for (const NodePlan& childPlan : plan.children) {
        Node* child = Node::Create(childPlan.name, node);
        // Children get their active state here, but the root's name and active state are left to
        // the callers.
        child->SetActive(childPlan.active);
        Build(childPlan, child, unbound);
    }
}

}  // namespace

TemplatePtr Template::Parse(const AssetFile& file) {
    return std::make_shared<Template>(file.path.substr(file.path.rfind('/') + 1), NodePlan::Read(file));
}

Template::Template(std::string name, NodePlan plan)
    : name_(std::move(name)), plan_(std::make_unique<NodePlan>(std::move(plan))) {}

// Destroying the plan needs its complete type, which is included here.
Template::~Template() = default;

Node* Template::InstantiateInactive(Node* parent) const {
    Node* root = Node::Create(name_ + "(Clone)");
    root->SetActive(false);
    try {
        Unbound unbound;
        Build(*plan_, root, unbound);
        // Binding waits until the whole tree stands, so no component is bound while nodes are
        // still being added.
        Binder::BindAll(unbound);
    } catch (...) {
        // A failed build is destroyed before the error goes on, so the parent never receives a
        // partial tree.
        root->Destroy();
        throw;
    }
    root->SetParent(parent);
    return root;
}

Node* Template::Instantiate(Node* parent) const {
    return InstantiateAs(name_ + "(Clone)", parent);
}

Node* Template::Instantiate(Node* parent, Vec2 position, float rotation) const {
    Node* root = InstantiateInactive(parent);
    // These replace the position and rotation from the plan, before the node can become active.
    root->SetPosition(position);
    root->SetRotation(rotation);
    root->SetActive(plan_->active);
    return root;
}

Node* Template::InstantiateAs(std::string name, Node* parent) const {
    Node* root = InstantiateInactive(parent);
    // The name is set before activation, so nothing that runs on activation sees the temporary
    // one.
    root->SetName(std::move(name));
    root->SetActive(plan_->active);
    return root;
}

}  // namespace twofold
