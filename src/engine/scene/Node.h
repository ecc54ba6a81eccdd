#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace twofold {

class Component;

// How a node's rectangle hangs in its parent's. Anchors and pivot are shares of a rectangle, from its bottom left.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // From the pivot's place between the anchors to the pivot.
    Vec2 position{};
    // Added to the distance between the anchors to give the size.
    Vec2 sizeDelta{};

    // Covers the whole parent.
    static Placement Fill() { return {.anchorMin = {0, 0}, .anchorMax = {1, 1}}; }
};

// One thing in a scene: a name, a transform, a rectangle (empty for things in the world), components and children.
// A node is owned by its parent, a root by the stage. A plain pointer to one is good until the end of the frame.
class Node final : public Object {
public:
    // A new active node; without a parent it is a root of the current scene.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) {
        name_ = std::move(name);
        MarkSubtreeChanged();
    }
    // The names from the root down to this node, joined by "/".
    std::string Path() const;

    // Changes whenever a node below this one, or this one, comes, goes, is renamed, is switched on or off or gets a
    // component, so that what looks for nodes below can tell when to look again rather than walk the tree each frame.
    std::uint64_t SubtreeGeneration() const { return subtreeGeneration_; }

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Deactivates the node at once, and frees it with its children at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    Node* Parent() const { return parent_; }
    // Keeps the node's own placement and scale, and makes it the last child.
    void SetParent(Node* parent);
    // Keeps the node's place in the world instead.
    void SetParentKeepingPosition(Node* parent);
    // In drawing order. Walk a copy if the loop adds or moves children.
    const std::vector<Node*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();
    // True also for the node itself.
    bool IsWithin(const Node* ancestor) const;
    // The first node at a path of names below this one, trying every child of a matching name; ".." is the parent.
    Node* Find(std::string_view path);

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    Component* Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // These find components of a type or interface, inactive ones too, and give null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = As<T>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : components_) {
            if (T* match = As<T>(component.get())) matches.push_back(match);
        }
        return matches;
    }
    // On this node or the nearest above it.
    template <class T>
    T* GetComponentInParents() const {
        T* match = GetComponent<T>();
        return match || !parent_ ? match : parent_->GetComponentInParents<T>();
    }
    // On this node or below it, depth first.
    template <class T>
    T* GetComponentInChildren() const {
        T* match = GetComponent<T>();
        for (size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->GetComponentInChildren<T>();
        return match;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> matches = GetComponents<T>();
        for (const Node* child : children_) {
            for (T* match : child->GetComponentsInChildren<T>()) matches.push_back(match);
        }
        return matches;
    }

    // In the world; for the interface that is canvas units from the centre of the screen.
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    // From the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + placement_.position; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 AnchoredPosition() const { return placement_.position; }
    void SetAnchoredPosition(Vec2 position);

    // Degrees counter-clockwise, relative to the parent.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees);
    float WorldRotation() const { return rotation_ + (parent_ ? parent_->WorldRotation() : 0); }
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }

    const Placement& GetPlacement() const { return placement_; }
    void SetPlacement(const Placement& placement);
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    // Around the pivot.
    Rect LocalRect() const { return {-placement_.pivot * size_, (1.0f - placement_.pivot) * size_}; }
    Rect WorldRect() const { return WorldTransform().Apply(LocalRect()); }

    const Affine& WorldTransform() const {
        if (transformStale_) RefreshTransform();
        return world_;
    }
    Vec2 LocalToWorld(Vec2 point) const { return WorldTransform().Apply(point); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse().Apply(point); }

private:
    friend class Stage;

    explicit Node(std::string name);

    // `C` only delays the look at `Component` until it is complete.
    template <class T, class C>
    static T* As(C* component) {
        return component->IsDestroyed() ? nullptr : dynamic_cast<T*>(component);
    }

    std::vector<Node*>& Siblings() const;
    void RefreshActivation();
    void SpreadActivation(bool active, std::vector<Component*>& affected);
    void NotifyChildrenChanged();

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void RefreshSize();
    void InvalidateTransform();
    void RefreshTransform() const;

    std::string name_;
    void MarkSubtreeChanged();

    Node* parent_ = nullptr;
    std::uint64_t subtreeGeneration_ = 0;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Placement placement_;
    Vec2 size_{};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    mutable Affine world_;
    mutable bool transformStale_ = true;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
};

}  // namespace twofold
