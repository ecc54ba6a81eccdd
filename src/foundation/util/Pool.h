#pragma once

#include <map>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

namespace twofold {

// What a pooled instance hears when its pool has `_sendPoolMsg` set.
class IPoolObject {
public:
    virtual void OnPoolSpawn() = 0;
    virtual void OnPoolDespawn() = 0;

protected:
    ~IPoolObject() = default;
};

// The instances of one template in a pool.
struct PoolObjList {
    // The longest-resting instance, or null; those destroyed behind the pool's back are logged and skipped.
    Node* TakeDespawned(const Template& source);
    // A despawned instance or else a new one, switched off and counted as spawned.
    Node* TakeOut(const Template& source);
    // False when it was not among the spawned.
    bool RemoveSpawned(Node* instance);
    void DestroyAll() const;

    std::vector<Ref<Node>> Spawned;
    std::vector<Ref<Node>> Despawned;
};

// Reuses the instances of templates. They keep their fields' values from one use to the next.
class Pool : public Component {
public:
    // An active instance at that place in the world.
    Node* Spawn(const TemplatePtr& source, Vec2 position = {}, float rotation = 0);
    // An instance that this pool has not spawned, or has taken back already, is logged and destroyed.
    void Despawn(Node* instance);
    void DespawnAll(const TemplatePtr& source);
    void Clean(bool destroy);

    bool _asParentWhenSpawn = true;
    bool _asParentAfterDespawn = true;
    bool _sendPoolMsg = false;

private:
    std::map<TemplatePtr, PoolObjList> templateToList_;
};

}  // namespace twofold
