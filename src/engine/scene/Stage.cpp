/*
 * Runs components through their start, update and destroy hooks from lists of weak-style
 * references that hooks may extend mid-walk. Enlisting queues a component for its start and for
 * the update hooks it wants; starts set `started_`, without which the update passes skip the call.
 * Destruction is split: nodes and components are queued as doomed, and `FreeDestroyed` later calls
 * their destroy hooks and then releases the memory.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Log.h"

namespace twofold {

Stage& Stage::Get() {
    static Stage stage;
    return stage;
}

void Stage::Enlist(Component* component) {
    // May queue a component twice before its start; `started_` makes `RunStarts` skip the second
    // entry. The update lists rely on the listed flags instead.
    if (!component->started_) starting_.emplace_back(component);
    if (component->updates_ && !std::exchange(component->listedForUpdate_, true)) updating_.emplace_back(component);
    if (component->updatesLate_ && !std::exchange(component->listedForLateUpdate_, true)) {
        updatingLate_.emplace_back(component);
    }
}

void Stage::RunStarts() {
    // The list grows while it is walked: what a start enables starts in the same pass.
    for (size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i];
        if (!component || component->started_ || !component->announcedEnabled_) continue;
        // Set before the hook, so that enlisting the component again from within `OnStart` does
        // not queue another start.
        component->started_ = true;
        Guarded([component] { component->OnStart(); });
    }
    starting_.clear();
}

void Stage::RunUpdates() {
    RunHook(updating_, &Component::OnUpdate, &Component::updates_, &Component::listedForUpdate_);
}

void Stage::RunLateUpdates() {
    RunHook(updatingLate_, &Component::OnLateUpdate, &Component::updatesLate_, &Component::listedForLateUpdate_);
}

// Calls the hook on the listed components and drops those that are gone, disabled or without such a hook.
void Stage::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::* wanted,
                    bool Component::* listed) {
    // Entries that hooks append lie beyond `count` and wait for the next pass. Indexing stays
    // valid if the list reallocates.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component) continue;
        if (component->announcedEnabled_ && component->started_) Guarded([=] { (component->*hook)(); });
        if (component->announcedEnabled_ && component->*wanted) {
            list[kept++] = list[i];
        } else {
            component->*listed = false;
        }
    }
    // With five entries of which two are dropped, `kept` is 3: indices 3 and 4 go, and an entry
    // appended at 5 moves to 3.
    list.erase(list.begin() + static_cast<ptrdiff_t>(kept), list.begin() + static_cast<ptrdiff_t>(count));
}

std::vector<Component*> Stage::ActiveComponents() const {
    std::vector<Component*> components;
    for (const Node* root : roots_) {
        for (Component* component : root->GetComponentsInChildren<Component>()) {
            if (component->created_ && component->node_->IsActiveInHierarchy()) components.push_back(component);
        }
    }
    return components;
}

void Stage::SendPause(bool paused) {
    for (Component* component : ActiveComponents()) Guarded([=] { component->OnPause(paused); });
}

void Stage::SendQuit() {
    for (Component* component : ActiveComponents()) Guarded([=] { component->OnQuit(); });
}

void Stage::Finish(Component& component) {
    // Clearing `created_` first limits `OnDestroy` to one call, even when a component is doomed
    // both by itself and through its node.
    if (std::exchange(component.created_, false)) Guarded([&] { component.OnDestroy(); });
}

void Stage::Finish(Node& node) {
    for (size_t i = 0; i < node.components_.size(); ++i) Finish(*node.components_[i]);
    for (Node* child : std::vector(node.children_)) Finish(*child);
}

// Every `OnDestroy` runs before anything is freed, so that things which go together can still see one another.
void Stage::FreeDestroyed() {
    // Both lists may grow while hooks run, so the sizes are read again at each turn.
    for (size_t nodes = 0, components = 0; nodes < doomedNodes_.size() || components < doomedComponents_.size();) {
        if (nodes < doomedNodes_.size()) {
            Finish(*doomedNodes_[nodes++]);
        } else {
            Finish(*doomedComponents_[components++]);
        }
    }
    // Components go before nodes, because `node_` must still be alive here.
    for (Component* component : std::exchange(doomedComponents_, {})) {
        std::erase_if(component->node_->components_, [=](const auto& own) { return own.get() == component; });
    }
    for (const Ref<Node>& doomed : std::exchange(doomedNodes_, {})) {
        if (!doomed) continue;
        std::erase(doomed->Siblings(), doomed.Get());
        delete doomed.Get();
    }
}

void Stage::Clear() {
    // Repeats because an `OnDestroy` may create new roots.
    while (!roots_.empty()) {
        for (Node* root : std::vector(roots_)) root->Destroy();
        FreeDestroyed();
    }
    starting_.clear();
    updating_.clear();
    updatingLate_.clear();
}

}  // namespace twofold
