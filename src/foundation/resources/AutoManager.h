#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace twofold {

// The base of a manager that creates itself on first use, on a node named `T::kNodeName` that survives scene loads.
// A client restart destroys it like any other root, and the next use makes a fresh one.
template <class T>
class AutoManager : public Component {
public:
    // Never null.
    static T* Ins() {
        if (!instance_ || instance_->GetNode()->IsDestroyed()) {
            Node* node = Node::Create(T::kNodeName);
            Scenes::Keep(node);
            instance_ = node->AddComponent<T>();
        }
        return static_cast<T*>(instance_.Get());
    }

private:
    static inline Ref<Component> instance_;
};

}  // namespace twofold
