/*
 * Drives a tween's factor between 0 and 1 and shows the result. OnUpdate waits out the delay,
 * moves the factor by the frame time and treats an overrun by style; Sample eases the factor and
 * passes it to Apply; Finish settles a `Once` tween on its end and runs the callbacks. Playing in
 * reverse lowers the same factor, so a change of direction continues from the current state.
 */
#include "foundation/ui/tween/UITweener.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

// Passes a second of a tween without a duration.
constexpr float kInstantRate = 1000;

float Fraction(float value) {
    // Rounding down keeps negative values in range too: -0.25 gives 0.75, so a loop in reverse
    // goes on from near the end.
    return value - std::floor(value);
}

}  // namespace

void UITweener::Bind(Binder& bind) {
    bind.Enum("easeType", easeType, EaseTypeNames());
    // The attribute "style" belongs to the style sheet.
    bind.Enum("playStyle", style, {{"Once", Style::Once}, {"Loop", Style::Loop}, {"PingPong", Style::PingPong}});
    bind.Field("animationCurve", animationCurve);
    bind.Field("ignoreTimeScale", ignoreTimeScale);
    bind.Field("delay", delay);
    bind.Field("duration", duration);
    bind.Field("tweenGroup", tweenGroup);
    bind.Event("onFinished", finished_);
    bind.Action("PlayForward", &UITweener::PlayForward);
    bind.Action("PlayReverse", &UITweener::PlayReverse);
    bind.Action("Toggle", &UITweener::Toggle);
    bind.Action("ResetToBeginning", &UITweener::ResetToBeginning);
}

void UITweener::Play(bool forward) {
    forward_ = forward;
    SetEnabled(true);
    OnUpdate();
}

void UITweener::ResetToBeginning() {
    startTime_.reset();
    factor_ = forward_ ? 0 : 1;
    Sample();
}

void UITweener::AddOnFinished(EventDelegatePtr callback) {
    // Compared by address, so the same delegate is kept once, while an equal copy counts as
    // another.
    if (std::ranges::count(onFinished, callback) == 0) onFinished.push_back(std::move(callback));
}

void UITweener::Restart(float seconds) {
    startTime_.reset();
    duration = seconds;
    // Without a positive length the end state is shown at once and the tween stays disabled, so
    // Finish and its callbacks are not involved.
    factor_ = seconds > 0 ? 0 : 1;
    forward_ = true;
    style = Style::Once;
    animationCurve = DefaultCurve();
    SetEnabled(seconds > 0);
    if (seconds <= 0) Sample();
}

void UITweener::OnUpdate() {
    const double now = ignoreTimeScale ? Clock::UnscaledTime() : Clock::Time();
    // The delay counts from the first update after a reset, not from the call that enabled the
    // tween.
    if (!startTime_) startTime_ = now + delay;
    if (now < *startTime_) return;

    const float rate = duration > 0 ? 1 / duration : kInstantRate;
    factor_ += (forward_ ? rate : -rate) * (ignoreTimeScale ? Clock::UnscaledDelta() : Clock::Delta());
    const bool pastEnd = factor_ < 0 || factor_ > 1;
    // A duration of 0 ends on its first step even if the frame time is 0 and the factor has not
    // moved.
    if (style == Style::Once && (pastEnd || duration == 0)) return Finish();
    if (pastEnd && style == Style::Loop) factor_ = Fraction(factor_);
    if (pastEnd && style == Style::PingPong) {
        // Reflects the overrun at the end it passed: 1.2 becomes 0.8, and -0.2 becomes 0.2.
        factor_ = factor_ > 1 ? 1 - Fraction(factor_) : Fraction(-factor_);
        forward_ = !forward_;
    }
    Sample();
}

void UITweener::Sample() {
    const float eased = ApplyEase(easeType, Clamp01(factor_));
    Apply(animationCurve.IsEmpty() ? eased : animationCurve.Evaluate(eased));
}

void UITweener::Finish() {
    factor_ = forward_ ? 1 : 0;
    Sample();
    SetEnabled(false);
    // A tween that finishes during another's callbacks still reaches its end state, but runs none
    // of its own.
    if (current_) return;

    current_ = this;
    Guarded([this] { finished_.Emit(); });
    // Loops over a copy, since callbacks may change the list. A one-shot entry leaves before it
    // runs, so its callback can add it again.
    for (const EventDelegatePtr& entry : std::vector(onFinished)) {
        if (entry->oneShot) RemoveOnFinished(entry);
        Guarded(entry->callback);
    }
    current_ = nullptr;
}

}  // namespace twofold
