#pragma once

#include "engine/scene/Binder.h"
#include "foundation/ui/tween/UITweener.h"

namespace twofold {

// A tween component that takes one value from `from` to `to`.
template <class T>
class ValueTweener : public UITweener {
public:
    void Bind(Binder& bind) override {
        UITweener::Bind(bind);
        bind.Field("from", from);
        bind.Field("to", to);
    }

    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    // One pass from the current value to that one; without a duration it gets there at once.
    void RunTo(T target, float seconds) {
        SetStartToCurrentValue();
        to = target;
        Restart(seconds);
    }

    T from{};
    T to{};

private:
    void Apply(float progress) final { SetValue(Lerp(from, to, progress)); }
};

// The node's tween of that type in group 0, which is added if need be.
template <class Tweener>
Tweener* TweenerOf(Node* node) {
    for (Tweener* tweener : node->GetComponents<Tweener>()) {
        if (tweener->tweenGroup == 0) return tweener;
    }
    return node->AddComponent<Tweener>();
}

}  // namespace twofold
