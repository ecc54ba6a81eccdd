#pragma once

#include <cstdint>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace twofold {

class Binder;

// A behaviour attached to a node, which owns it. Its life: `Bind` (when it comes from a template); `OnCreate` when
// its node first becomes active; `OnEnable`; `OnStart` before its first update; the updates; `OnDisable`;
// `OnDestroy`. When a whole subtree becomes active, all its `OnCreate`s run before any of its `OnEnable`s.
class Component : public Object {
public:
    // Declares the fields, events and actions that templates may name.
    virtual void Bind(Binder&) {}

    // What the renderer looks for on every node of every frame, told without the cost of a dynamic_cast.
    enum class Role : std::uint8_t { None, Drawable, WorldDrawable, Graphic, GraphicModifier };
    virtual Role DrawingRole() const { return Role::None; }

    Node* GetNode() const { return node_; }
    // The component of that type on the same node, or null.
    template <class T>
    T* GetComponent() const {
        return node_->GetComponent<T>();
    }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return enabled_ && node_->IsActiveInHierarchy(); }

    // Takes the component off its node; it is freed at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // Runs `routine` to its first wait. It stops for good when the node is deactivated, and does not start on an
    // inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}
    // From the application, to every created component on an active node.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    // The size of the node's rectangle changed. Also called while inactive.
    virtual void OnResized() {}
    // A child was added, removed, moved among its siblings, switched on or off, or resized. Also while inactive.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Stage;

    // A component that does not override these is visited once and then left alone.
    virtual void OnUpdate() { updates_ = false; }
    virtual void OnLateUpdate() { updatesLate_ = false; }

    void CreateIfDue();
    void EnableIfDue();
    void DisableIfDue();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool announcedEnabled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool hasRoutines_ = false;
    bool updates_ = true;
    bool updatesLate_ = true;
    bool listedForUpdate_ = false;
    bool listedForLateUpdate_ = false;
};

}  // namespace twofold
