#pragma once

#include "foundation/ui/IUIStackBehaviour.h"
#include "foundation/ui/UIGroup.h"
#include "foundation/ui/UIPool.h"

namespace twofold {

// The base of the component on the root of every screen and dialog.
class UIBehaviour : public Component, public IUIPoolBehaviour, public IUIStackBehaviour {
public:
    void OnUISpawned() override {}
    void OnUIDespawn() override {}
    void OnUIShow() override {}
    void OnUIClose() override {}
    void OnUIPause(bool /*cover*/) override {}
    void OnUIResume(bool /*fromCover*/) override {}

    // Closes and destroys the group that this was opened in, even when another has opened over it since.
    void Close();
    bool IsOpen() const { return group_ && group_->Stack; }
    // Whether nothing has been opened over it.
    bool IsOnTop() const;
    Ref<UIGroup> Group() const { return group_; }

private:
    friend class UIStack;
    Ref<UIGroup> group_;
};

// A screen or dialog that others reach through `Ins` while it is open. Overrides call the base.
template <class T>
class SingleUiBehaviour : public UIBehaviour {
public:
    static T* Ins() { return static_cast<T*>(shown_.Get()); }

    void OnUIShow() override { shown_ = this; }
    void OnUIClose() override {
        if (shown_.Get() == this) shown_ = nullptr;
    }

private:
    static inline Ref<UIBehaviour> shown_;
};

}  // namespace twofold
