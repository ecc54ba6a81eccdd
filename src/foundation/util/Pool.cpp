/*
 * Hands out instances of templates and takes them back for reuse. Each template has a list of
 * spawned and one of despawned instances; Spawn moves an instance into the first, creating it if
 * none is resting, and Despawn moves it to the second. The lists hold Refs, which read as null
 * once their node is gone, so users of the lists check for that.
 */
#include "foundation/util/Pool.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace twofold {

Node* PoolObjList::TakeDespawned(const Template& source) {
    while (!Despawned.empty()) {
        Node* instance = Despawned.front();
        Despawned.erase(Despawned.begin());
        if (instance && !instance->IsDestroyed()) return instance;
        Log::Error("生成物体:{0}时出错，回收池中的一个实例为空，你是否手动的销毁了该物体", source.Name());
    }
    return nullptr;
}

Node* PoolObjList::TakeOut(const Template& source) {
    Node* instance = TakeDespawned(source);
    if (!instance) instance = source.InstantiateInactive();
    // Counted as spawned before it is switched on, so a hook that runs on activation can already
    // despawn it.
    Spawned.emplace_back(instance);
    return instance;
}

bool PoolObjList::RemoveSpawned(Node* instance) {
    const auto found = std::ranges::find(Spawned, instance, &Ref<Node>::Get);
    if (found == Spawned.end()) return false;
    Spawned.erase(found);
    // Instances that were destroyed while out would otherwise pile up.
    std::erase(Spawned, nullptr);
    return true;
}

void PoolObjList::DestroyAll() const {
    for (const auto* instances : {&Spawned, &Despawned}) {
        for (Node* instance : *instances) {
            if (instance) instance->Destroy();
        }
    }
}

Node* Pool::Spawn(const TemplatePtr& source, Vec2 position, float rotation) {
    if (!source) throw std::invalid_argument("A pool cannot spawn without a template");
    Node* instance = templateToList_[source].TakeOut(*source);
    if (_asParentWhenSpawn) instance->SetParent(GetNode());
    // The place is set after the parent, since it is meant in the world, and before activation, so
    // that nothing wakes up at the spot of the previous use.
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    instance->SetActive(true);
    if (auto* pooled = _sendPoolMsg ? instance->GetComponent<IPoolObject>() : nullptr) pooled->OnPoolSpawn();
    return instance;
}

void Pool::Despawn(Node* instance) {
    if (!instance) throw std::invalid_argument("ins回收实例不能为空");
    // The instance does not tell its template, so each list is tried in turn. Hooks below may
    // spawn a new template meanwhile: inserting into a std::map leaves this iterator and the list
    // reference valid.
    for (auto& [source, list] : templateToList_) {
        if (!list.RemoveSpawned(instance)) continue;
        instance->SetActive(false);
        if (auto* pooled = _sendPoolMsg ? instance->GetComponent<IPoolObject>() : nullptr) pooled->OnPoolDespawn();
        if (_asParentAfterDespawn) instance->SetParentKeepingPosition(GetNode());
        // Last, so that a hook which spawns is not handed the instance that is still being put away.
        list.Despawned.emplace_back(instance);
        return;
    }
    Log::Error("{} 没有找到回收实例对应的列表,将会直接销毁该物体{}", instance->Name(), instance->GetId().slot);
    instance->Destroy();
}

void Pool::DespawnAll(const TemplatePtr& source) {
    const auto found = templateToList_.find(source);
    if (found == templateToList_.end()) {
        throw std::invalid_argument("没有找到prefab对应的实例池" + (source ? source->Name() : ""));
    }
    const std::vector<Ref<Node>>& spawned = found->second.Spawned;
    // Walks a copy, because Despawn erases from the original list. If the hook of A despawns B, B
    // is no longer in that list and is skipped here; a second Despawn would destroy it.
    for (Node* instance : std::vector(spawned)) {
        // One instance's hooks may have despawned another.
        if (instance && std::ranges::count(spawned, instance, &Ref<Node>::Get) > 0) Despawn(instance);
    }
}

void Pool::Clean(bool destroy) {
    // The map is emptied before anything is destroyed. Without `destroy` the instances live on but
    // are forgotten, so a later Despawn of one finds no list and destroys it.
    const auto lists = std::exchange(templateToList_, {});
    if (!destroy) return;
    for (const auto& [source, list] : lists) list.DestroyAll();
}

TWOFOLD_COMPONENT(Pool);

}  // namespace twofold
