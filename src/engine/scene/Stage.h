#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace twofold {

// Owns the root nodes and calls the components' per-frame hooks. `Engine` drives it; the game uses `Scenes`.
class Stage {
public:
    static Stage& Get();

    const std::vector<Node*>& Roots() const { return roots_; }
    int NodeCount() const { return nodeCount_; }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void SendPause(bool paused);
    void SendQuit();
    // Frees what was destroyed during the frame.
    void FreeDestroyed();
    // Destroys and frees everything.
    void Clear();

private:
    friend class Node;
    friend class Component;

    void Enlist(Component* component);
    void Doom(Node* node) { doomedNodes_.emplace_back(node); }
    void Doom(Component* component) { doomedComponents_.emplace_back(component); }
    void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::* wanted,
                 bool Component::* listed);
    std::vector<Component*> ActiveComponents() const;
    static void Finish(Component& component);
    static void Finish(Node& node);

    std::vector<Node*> roots_;
    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Component>> updating_;
    std::vector<Ref<Component>> updatingLate_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    int nodeCount_ = 0;
};

}  // namespace twofold
