/*
 * Lends out instances and takes them back, with one list per template. SpawnUnder takes an
 * instance from its template's list; Despawn finds the list it came from and either destroys it or
 * stores it, inactive, under the pool's node. The components on its root hear of both.
 */
#include "foundation/ui/UIPool.h"

namespace twofold {
namespace {

void Tell(Node& instance, void (IUIPoolBehaviour::*news)()) {
    for (IUIPoolBehaviour* behaviour : instance.GetComponents<IUIPoolBehaviour>()) (behaviour->*news)();
}

}  // namespace

Node* UIPool::Spawn(const TemplatePtr& source) {
    return SpawnUnder(source, GetNode());
}

Node* UIPool::SpawnUnder(const TemplatePtr& source, Node* parent) {
    if (!source) return nullptr;
    Node* instance = templateToList_[source].TakeOut(*source);
    instance->SetParent(parent);
    instance->SetActive(true);
    // Told last, with the node under its parent and switched on.
    Tell(*instance, &IUIPoolBehaviour::OnUISpawned);
    return instance;
}

void UIPool::Despawn(Node* instance, bool destroy) {
    if (!instance) return;
    for (auto& [source, list] : templateToList_) {
        if (!list.RemoveSpawned(instance)) continue;
        Tell(*instance, &IUIPoolBehaviour::OnUIDespawn);
        if (destroy) return instance->Destroy();
        instance->SetActive(false);
        instance->SetParent(GetNode());
        list.Despawned.emplace_back(instance);
        return;
    }
}

void UIPool::Clean(bool destroy) {
    // Emptied first: without `destroy` the instances live on, but a later Despawn ignores them.
    const auto lists = std::exchange(templateToList_, {});
    if (!destroy) return;
    for (const auto& [source, list] : lists) list.DestroyAll();
}

}  // namespace twofold
