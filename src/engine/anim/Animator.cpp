/*
 * Binds states and their tracks, then plays one state at a time. Tracks for the same property of
 * the same node share a channel across all states, which is what lets one state blend into
 * another. Each change of state goes through Enter, which restarts the time and notes the values
 * on show; each frame then advances the time and poses all channels.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"

namespace twofold {

TWOFOLD_COMPONENT(Animator);

namespace {

// How long the changes of state take that nobody gave a length.
constexpr float kShortFade = 0.06f;

}  // namespace

void Animator::Bind(Binder& bind) {
    bind.Field("speed", speed_);
    bind.Field("unscaled", unscaled_);
    bind.Each("state", [this](Binder& state) { BindState(state); });
    for (State& state : states_) {
        // Waits until all states are read: a later state may have added channels that an earlier
        // one lacks, and Pose indexes the curves by channel. For the same reason "next" may name a
        // state further down.
        state.curves.resize(channels_.size());
        if (!state.next.empty() && !Find(state.next)) bind.Fail("unknown state " + state.next);
    }
}

void Animator::BindState(Binder& bind) {
    State& state = states_.emplace_back();
    bind.Required("name", state.name);
    bind.Field("trigger", state.trigger);
    bind.Field("parameter", state.parameter);
    if (int value = 0; bind.Field("value", value)) state.value = value;
    bind.Field("next", state.next);
    bind.Field("loop", state.loop);
    bind.Each("track", [&](Binder& track) { BindTrack(track, state); });
    // Read after the tracks, so a given length replaces that of the longest curve.
    bind.Field("length", state.length);
}

void Animator::BindTrack(Binder& bind, State& state) {
    Ref<Node> node = GetNode();
    bind.Optional("node", node);
    for (const auto& [name, kind] : AnimatedProperty::kKinds) {
        Curve curve;
        if (!bind.Field(name, curve)) continue;
        size_t index = 0;
        while (index < channels_.size() && !channels_[index].property.Is(node, kind)) ++index;
        if (index == channels_.size()) {
            const AnimatedProperty property(node, kind, bind);
            channels_.push_back({property, property.Neutral()});
        }
        state.length = std::max(state.length, curve.Duration());
        state.curves.resize(channels_.size());
        state.curves[index] = std::move(curve);
    }
}

void Animator::OnEnable() {
    if (!current_ && !states_.empty()) Enter(&states_.front(), 0);
}

void Animator::OnDisable() {
    // Only a deactivated node starts over. If just the component is switched off, the state is
    // kept and goes on when it is enabled again.
    if (!GetNode()->IsActiveInHierarchy()) current_ = nullptr;
}

void Animator::OnUpdate() {
    if (!current_) return;
    // Judged before the time advances, so the frame that passes the end still shows the final
    // pose. A blend longer than the state is also allowed to finish.
    const bool hadEnded = !current_->loop && time_ > std::max(current_->length, fadeSeconds_);
    if (hadEnded && current_->next.empty()) return;
    if (hadEnded) Enter(Find(current_->next), kShortFade);
    time_ += (unscaled_ ? Clock::UnscaledDelta() : Clock::Delta()) * speed_;
    if (current_->loop && current_->length > 0 && time_ > current_->length) {
        // The overshoot is kept: 0.6 in a loop of 0.5 goes on at 0.1. The fade is dropped, or the
        // smaller time would start the blend again.
        time_ = std::fmod(time_, current_->length);
        fadeSeconds_ = 0;
    }
    Pose();
}

void Animator::Play(std::string_view state) {
    Enter(Find(state), 0);
}

void Animator::CrossFade(std::string_view state, float share) {
    Enter(Find(state), ClipLength(state) * share);
}

void Animator::SetTrigger(std::string_view name) {
    const auto state = std::ranges::find(states_, name, &State::trigger);
    if (state != states_.end()) Enter(&*state, kShortFade);
}

void Animator::SetInteger(std::string_view name, int value) {
    const auto state = std::ranges::find_if(states_, [&](const State& candidate) {
        // A state without a value matches any number, so it hides the matching states listed after
        // it.
        return candidate.parameter == name && candidate.value.value_or(value) == value;
    });
    if (state != states_.end() && &*state != current_) Enter(&*state, kShortFade);
}

std::string_view Animator::CurrentState() const {
    return current_ ? current_->name : std::string_view{};
}

float Animator::ClipLength(std::string_view state) const {
    const State* found = Find(state);
    return found ? found->length : 0;
}

const Animator::State* Animator::Find(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &State::name);
    return found == states_.end() ? nullptr : &*found;
}

void Animator::Enter(const State* state, float fadeSeconds) {
    if (!state) return;
    current_ = state;
    time_ = 0;
    fadeSeconds_ = fadeSeconds;
    // Starts from what is on show, even in the middle of another blend, so nothing jumps.
    for (Channel& channel : channels_) channel.fadeFrom = channel.shown;
    Pose();
}

void Animator::Pose() {
    for (size_t i = 0; i < channels_.size(); ++i) {
        Channel& channel = channels_[i];
        const Curve& curve = current_->curves[i];
        float value = curve.IsEmpty() ? channel.property.Neutral() : curve.Evaluate(time_);
        // With a fade of 0.06, the value at 0.03 is halfway between the old one and the curve's.
        if (time_ < fadeSeconds_) value = Lerp(channel.fadeFrom, value, time_ / fadeSeconds_);
        // Unchanged values aren't written, so the node is left alone while a channel stands still.
        if (std::exchange(channel.shown, value) != value) channel.property.Apply(value);
    }
}

}  // namespace twofold
