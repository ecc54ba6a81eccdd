#pragma once

#include "engine/scene/Component.h"

namespace twofold {

// The base of a component whose one instance is reached through `Ins`. The instance exists only while a
// scene or template carries it. Overrides of the two hooks call the base.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    static T* Ins() { return static_cast<T*>(instance_.Get()); }

protected:
    void OnCreate() override {
        Base::OnCreate();
        instance_ = this;
    }

    void OnDestroy() override {
        if (instance_.Get() == this) instance_ = nullptr;
        Base::OnDestroy();
    }

private:
    static inline Ref<Component> instance_;
};

}  // namespace twofold
