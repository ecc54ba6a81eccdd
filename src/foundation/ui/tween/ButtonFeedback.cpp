#include "engine/ui/PointerHandlers.h"
#include "foundation/ui/tween/TransformTweens.h"

namespace twofold {

// Tweens a target, by default its own node, to one value under the pointer, to another while pressed, and back.
template <class Tweener, class T>
class ButtonFeedback : public Component, public PointerHoverHandler, public PointerPressHandler {
public:
    void Bind(Binder& bind) override {
        bind.Optional("tweenTarget", tweenTarget);
        bind.Field("hover", hover);
        bind.Field("pressed", pressed);
        bind.Field("duration", duration);
    }

    void OnPointerEnter(const PointerEvent&) override { RunTo(Reached(Rest(), hover), duration); }
    void OnPointerDown(const PointerEvent&) override { RunTo(Reached(Rest(), pressed), duration); }
    void OnPointerExit(const PointerEvent&) override { RunTo(Rest(), duration); }
    void OnPointerUp(const PointerEvent&) override { RunTo(Rest(), duration); }

protected:
    ButtonFeedback(T onHover, T onPress, float seconds) : hover(onHover), pressed(onPress), duration(seconds) {}

    virtual T Current(const Node& target) const = 0;
    virtual T Reached(T rest, T change) const { return rest + change; }

private:
    // So that a button hidden while it is pressed does not come back looking pressed.
    void OnDisable() override {
        if (rest_) RunTo(*rest_, 0);
    }

    Node* Target() const { return tweenTarget ? tweenTarget.Get() : GetNode(); }

    // Read at the first touch, when layouts and entrances have put the target in its place.
    T Rest() {
        if (!rest_) rest_ = Current(*Target());
        return *rest_;
    }

    void RunTo(T value, float seconds) {
        Tweener::Begin(Target(), IsLive() ? seconds : 0, value)->easeType = EaseType::linear;
    }

    Ref<Node> tweenTarget;
    T hover;
    T pressed;
    float duration;
    std::optional<T> rest_;
};

class UIButtonScale : public ButtonFeedback<TweenScale, Vec2> {
public:
    UIButtonScale() : ButtonFeedback(Vec2(1), kPressedScale, kSeconds) {}

private:
    static constexpr Vec2 kPressedScale{0.95f, 0.95f};
    static constexpr float kSeconds = 0.1f;

    Vec2 Current(const Node& target) const override { return target.Scale(); }
    Vec2 Reached(Vec2 /*rest*/, Vec2 scale) const override { return scale; }
};

class UIButtonOffset : public ButtonFeedback<TweenPosition, Vec2> {
public:
    UIButtonOffset() : ButtonFeedback({}, kPressedOffset, kSeconds) {}

private:
    static constexpr Vec2 kPressedOffset{2, -2};
    static constexpr float kSeconds = 0.2f;

    Vec2 Current(const Node& target) const override { return target.AnchoredPosition(); }
};

class UIButtonRotation : public ButtonFeedback<TweenRotation, float> {
public:
    UIButtonRotation() : ButtonFeedback(0, 0, kSeconds) {}

private:
    static constexpr float kSeconds = 0.2f;

    float Current(const Node& target) const override { return target.Rotation(); }
};

// Switches a node on or off when its own node is clicked.
class UIButtonActivate : public Component, public PointerClickHandler {
public:
    void Bind(Binder& bind) override {
        bind.Field("target", target);
        bind.Field("state", state);
    }
    void OnPointerClick(const PointerEvent&) override {
        if (target) target->SetActive(state);
    }

private:
    Ref<Node> target;
    bool state = true;
};

TWOFOLD_COMPONENT(UIButtonScale);
TWOFOLD_COMPONENT(UIButtonOffset);
TWOFOLD_COMPONENT(UIButtonRotation);
TWOFOLD_COMPONENT(UIButtonActivate);

}  // namespace twofold
