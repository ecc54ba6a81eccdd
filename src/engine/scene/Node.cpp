/*
 * Keeps activation, sizes and world transforms consistent while the tree of nodes changes.
 * Activation and size are pushed down the tree at once and call component hooks, whereas world
 * transforms are only marked stale and computed again when read. Hooks run in the middle of these
 * operations and can change the tree themselves, so the order of steps matters.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"

namespace twofold {

Node* Node::Create(std::string name, Node* parent) {
    auto* node = new Node(std::move(name));
    node->parent_ = parent;
    node->Siblings().push_back(node);
    if (parent) {
        // The flag starts out true, so it is corrected here for an inactive parent. No hook is
        // due, as the node has no components yet.
        node->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->MarkSubtreeChanged();
        parent->NotifyChildrenChanged();
    }
    return node;
}

Node::Node(std::string name) : name_(std::move(name)) {
    ++Stage::Get().nodeCount_;
}

// Does not take the node out of its parent's list, so freeing one below a surviving parent means
// erasing it there as well.
Node::~Node() {
    for (Node* child : children_) delete child;
    --Stage::Get().nodeCount_;
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Node::SetActive(bool active) {
    if (active_ == active || destroyed_) return;
    active_ = active;
    MarkSubtreeChanged();
    if (parent_) parent_->NotifyChildrenChanged();
    RefreshActivation();
}

void Node::Destroy() {
    if (destroyed_) return;
    // With `active_` cleared, `RefreshActivation` below takes the deactivating path, and
    // `destroyed_` then keeps `SetActive` from switching the node on again. Nodes further down
    // become inactive but are not marked destroyed themselves.
    const bool wasActive = std::exchange(active_, false);
    destroyed_ = true;
    MarkSubtreeChanged();
    Stage::Get().Doom(this);
    if (wasActive && parent_) parent_->NotifyChildrenChanged();
    RefreshActivation();
}

void Node::SetParent(Node* parent) {
    if (parent == parent_) return MoveToFront();
    // `IsWithin` counts the node itself, so this also refuses making it its own parent. A cycle
    // would send the walks up the parents round without end.
    if (parent && parent->IsWithin(this)) throw std::logic_error("A node cannot be placed below itself: " + Path());

    // `Siblings` depends on `parent_`: the node leaves the old list before the parent changes and
    // joins the new one after.
    std::erase(Siblings(), this);
    if (Node* former = std::exchange(parent_, parent)) {
        former->MarkSubtreeChanged();
        former->NotifyChildrenChanged();
    }
    MarkSubtreeChanged();
    Siblings().push_back(this);
    // Needed besides `RefreshSize`, which stops early when the size stays the same.
    InvalidateTransform();
    RefreshSize();
    if (parent_) parent_->NotifyChildrenChanged();
    RefreshActivation();
}

void Node::SetParentKeepingPosition(Node* parent) {
    // Read before the move, because the placement is relative to the parent. Rotation and scale
    // are not adjusted, so their effect in the world may change.
    const Vec2 position = Position();
    SetParent(parent);
    SetPosition(position);
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // The index is the final place: moving A to 1 in A, B, C first leaves B, C and then gives B,
    // A, C.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    if (parent_) parent_->NotifyChildrenChanged();
}

void Node::MoveToFront() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

bool Node::IsWithin(const Node* ancestor) const {
    return this == ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Each call uses up one name, and an empty rest ends at the node reached. If two children are
// called "a" and only the second has a "b", "a/b" goes on from the first to the second. Inactive
// children match; destroyed ones, which `Destroy` leaves in the list, do not.
Node* Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const auto [name, rest] = SplitAtFirst(path, '/');
    if (name == ".") return Find(rest);
    if (name == "..") return parent_ ? parent_->Find(rest) : nullptr;
    for (Node* child : children_) {
        if (child->destroyed_ || child->name_ != name) continue;
        if (Node* found = child->Find(rest)) return found;
    }
    return nullptr;
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    Component* attached = components_.emplace_back(std::move(component)).get();
    // Set before the checks below, which ask the node whether it is active.
    attached->node_ = this;
    MarkSubtreeChanged();
    attached->CreateIfDue();
    attached->EnableIfDue();
    return attached;
}

std::vector<Node*>& Node::Siblings() const {
    return parent_ ? parent_->children_ : Stage::Get().roots_;
}

// The flags of the whole subtree change before any hook runs, and each hook checks again whether it is still due,
// because an earlier one may have switched nodes on or off.
void Node::RefreshActivation() {
    const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Switching a node below an inactive parent ends here: its own flag has changed, but no hook
    // is due.
    if (active == activeInHierarchy_) return;

    std::vector<Component*> affected;
    SpreadActivation(active, affected);
    if (active) {
        for (Component* component : affected) component->CreateIfDue();
        for (Component* component : affected) component->EnableIfDue();
    } else {
        // All routines of the subtree stop before the first `OnDisable` runs. The nodes already
        // count as inactive, so `StartRoutine` refuses new ones from those hooks.
        for (Component* component : affected) component->StopRoutines();
        for (Component* component : affected) component->DisableIfDue();
    }
}

void Node::SpreadActivation(bool active, std::vector<Component*>& affected) {
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Node* child : children_) {
        // A child that is itself switched off is already inactive with everything below it, so its
        // components are not affected.
        if (child->active_) child->SpreadActivation(active, affected);
    }
}

void Node::MarkSubtreeChanged() {
    for (Node* node = this; node; node = node->parent_) ++node->subtreeGeneration_;
}

void Node::NotifyChildrenChanged() {
    // Walks by index because a hook may attach a component, and the growing vector would
    // invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnChildrenChanged();
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(placement_.position, position) != position) InvalidateTransform();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) InvalidateTransform();
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) InvalidateTransform();
}

void Node::SetPlacement(const Placement& placement) {
    placement_ = placement;
    InvalidateTransform();
    RefreshSize();
}

void Node::SetSize(Vec2 size) {
    // The reverse of `RefreshSize`: with anchors 0 and 1 in a parent 100 wide, a width of 80 is
    // stored as -20, so the node follows when the parent's width changes.
    placement_.sizeDelta = size - AnchorSpan();
    RefreshSize();
}

Vec2 Node::AnchorPoint() const {
    if (!parent_) return {};
    // Takes the pivot's share of the way between the anchors, then measures from the parent's
    // pivot. With both anchors at 1 in a parent 200 wide whose pivot is 0.5, that is (1 - 0.5) *
    // 200 = 100, the right edge.
    const Vec2 share = placement_.anchorMin + (placement_.anchorMax - placement_.anchorMin) * placement_.pivot;
    return (share - parent_->placement_.pivot) * parent_->size_;
}

Vec2 Node::AnchorSpan() const {
    return parent_ ? (placement_.anchorMax - placement_.anchorMin) * parent_->size_ : Vec2{};
}

void Node::RefreshSize() {
    const Vec2 size = AnchorSpan() + placement_.sizeDelta;
    if (std::exchange(size_, size) == size) return;
    for (size_t i = 0; i < children_.size(); ++i) {
        // A child's anchor point depends on this size, so it moves even if its own size stays the
        // same.
        children_[i]->InvalidateTransform();
        children_[i]->RefreshSize();
    }
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnResized();
    if (parent_) parent_->NotifyChildrenChanged();
}

// Below a stale node every node is stale, so the walk can end there.
void Node::InvalidateTransform() {
    if (std::exchange(transformStale_, true)) return;
    for (Node* child : children_) child->InvalidateTransform();
}

void Node::RefreshTransform() const {
    const Affine local = Affine::From(LocalPosition(), rotation_, scale_);
    // Reading the parent's transform refreshes it first, so no node becomes fresh below a stale
    // one, which `InvalidateTransform` relies on.
    world_ = parent_ ? parent_->WorldTransform() * local : local;
    transformStale_ = false;
}

}  // namespace twofold
