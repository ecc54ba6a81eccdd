#pragma once

#include <concepts>

#include "engine/core/Object.h"

namespace twofold {

namespace detail {
[[noreturn]] void ThrowEmptyRef(const char* where);
}

// A handle that is empty once its target is destroyed. Keep one wherever a pointer would outlive the frame, a wait or
// a callback. It converts to and from a plain pointer; using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), id_(target ? target->GetId() : Object::Id{}) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return id_.IsAlive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id_.IsAlive()) detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
        return target_;
    }

private:
    T* target_ = nullptr;
    Object::Id id_;
};

}  // namespace twofold
