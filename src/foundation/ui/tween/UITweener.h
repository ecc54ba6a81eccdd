#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "foundation/ui/tween/EaseType.h"

namespace twofold {

// A callback of a tween component, known by its address.
struct EventDelegate {
    std::function<void()> callback;
    // Removed once it has run.
    bool oneShot = false;
};
using EventDelegatePtr = std::shared_ptr<const EventDelegate>;

// The base of the tweens that templates attach as components. One runs while it is enabled, and disables itself at
// its end. Code that animates something uses the engine's `Tween` instead.
class UITweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    // The tween whose callbacks are running, if any.
    static UITweener* Current() { return current_; }

    void Bind(Binder& bind) override;

    // Sets the direction, enables it and takes one step at once.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(!forward_); }
    // Back to the start of the current direction.
    void ResetToBeginning();

    float TweenFactor() const { return factor_; }
    void SetTweenFactor(float factor) { factor_ = Clamp01(factor); }

    // These are called when a `Once` tween ends.
    void SetOnFinished(EventDelegatePtr callback) { onFinished = {std::move(callback)}; }
    void AddOnFinished(EventDelegatePtr callback);
    void RemoveOnFinished(const EventDelegatePtr& callback) { std::erase(onFinished, callback); }

    EaseType easeType = EaseType::linear;
    Style style = Style::Once;
    // Applied after the easing, unless it is empty.
    Curve animationCurve = DefaultCurve();
    bool ignoreTimeScale = true;
    float delay = 0;
    float duration = 1;
    // Tells several tweens of one type on a node apart; `Begin` takes that of group 0.
    int tweenGroup = 0;

protected:
    // Shows the state at that eased progress.
    virtual void Apply(float progress) = 0;
    // Makes it a single forward pass of that length, starting now.
    void Restart(float seconds);

private:
    static Curve DefaultCurve() { return Curve({{0, 0}, {1, 1}}); }

    void OnDisable() override { startTime_.reset(); }
    void OnUpdate() override;
    void Sample();
    void Finish();

    static inline UITweener* current_ = nullptr;

    std::vector<EventDelegatePtr> onFinished;
    // The actions that the template names.
    Signal<> finished_;
    std::optional<double> startTime_;
    float factor_ = 0;
    bool forward_ = true;
};

}  // namespace twofold
