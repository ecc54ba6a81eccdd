/*
 * Returns the node's component of a type, adding one only if there is none.
 */
#pragma once

#include "engine/scene/Component.h"

namespace twofold {

template <class T>
T* GetOrAddComponent(Node& node) {
    T* existing = node.GetComponent<T>();
    return existing ? existing : node.AddComponent<T>();
}

}  // namespace twofold
