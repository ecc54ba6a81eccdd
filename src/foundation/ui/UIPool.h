#pragma once

#include <map>

#include "foundation/util/Pool.h"

namespace twofold {

// What a component on the root of a pooled interface template hears from its pool.
class IUIPoolBehaviour {
public:
    virtual void OnUISpawned() = 0;
    virtual void OnUIDespawn() = 0;

protected:
    ~IUIPoolBehaviour() = default;
};

// Keeps the instances of interface templates for reuse, oldest first, under its own node.
class UIPool : public Component {
public:
    // Null when the template is.
    Node* Spawn(const TemplatePtr& source);
    // Ignores what it did not spawn.
    void Despawn(Node* instance, bool destroy);
    void Clean(bool destroy);

protected:
    Node* SpawnUnder(const TemplatePtr& source, Node* parent);

private:
    std::map<TemplatePtr, PoolObjList> templateToList_;
};

}  // namespace twofold
