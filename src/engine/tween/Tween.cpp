/*
 * Builds timelines of steps and plays them frame by frame. Each factory creates a running timeline
 * in the `timelines` list, and the handle's methods edit it in place; appending or joining moves
 * the steps of one timeline into another. `AdvanceAll` moves each running timeline on by the
 * frame's time. Stopping one only clears `running`, and the timeline leaves the list at the end of
 * the next `AdvanceAll`.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace twofold {

// Changes and callbacks laid out in time.
class detail::Timeline : public Object {
public:
    using Apply = std::function<void(float)>;

    struct Step {
        Object::Id target;
        float start = 0;
        float duration = 0;
        Ease ease = Ease::OutQuad;
        // Asked once, when the step's turn first comes, so that every loop starts from the same value.
        std::function<Apply()> begin;
        Apply apply;
        bool done = false;
    };

    // Steps play in the order they were added, not by start time. `running` is tested before each
    // one, since a callback may kill the timeline halfway through.
    void Advance() {
        if (!owner.IsAlive()) running = false;
        time_ += unscaled ? Clock::UnscaledDelta() : Clock::Delta();
        for (size_t i = 0; running && i < steps.size(); ++i) Play(steps[i]);
        if (!running || !HasReached(length)) return;

        // A negative count is never decremented and so never runs out. With 3, the decrement
        // leaves 2, 1 and then 0, which ends it after the third pass.
        if (loops < 0 || --loops > 0) {
            // The overshoot is carried over to keep loops in time: at 2.3 s of a 2 s timeline, the
            // next pass starts at 0.3. The `max` covers a moment accepted slightly early, and a
            // zero length must not reach `fmod`.
            time_ = length > 0 ? std::fmod(std::max(time_ - length, 0.0f), length) : 0;
            for (Step& step : steps) step.done = false;
        } else {
            running = false;
            if (onComplete) onComplete();
        }
    }

    Object::Id owner;
    std::vector<Step> steps;
    std::function<void()> onComplete;
    float length = 0;
    // Where the latest appended tween starts, which is where `Join` puts its own.
    float lastStart = 0;
    int loops = 1;
    bool unscaled = false;
    bool running = true;

private:
    // Summed frame times may fall just short of a round figure.
    bool HasReached(float moment) const { return time_ + 1e-5f >= moment; }

    void Play(Step& step) {
        // A step whose target is gone is skipped, while the rest of the timeline plays on.
        if (step.done || !HasReached(step.start) || !step.target.IsAlive()) return;
        if (!step.apply) step.apply = step.begin();
        // Found before the change is applied, so that the last call passes exactly 1 and a step of
        // no duration never divides by zero.
        step.done = HasReached(step.start + step.duration);
        step.apply(step.done ? 1 : ApplyEase(step.ease, (time_ - step.start) / step.duration));
    }

    float time_ = 0;
};

namespace {

using detail::Timeline;

// Owns the timelines. Each is allocated on its own, so its address holds when the list grows.
std::vector<std::unique_ptr<Timeline>> timelines;

}  // namespace

Tween Tween::Move(Node* node, Vec2 worldPosition, float seconds) {
    return To(node, &Node::Position, &Node::SetPosition, worldPosition, seconds);
}

Tween Tween::MoveLocal(Node* node, Vec2 position, float seconds) {
    return To(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween Tween::Scale(Node* node, Vec2 scale, float seconds) {
    return To(node, &Node::Scale, [](Node* target, Vec2 value) { target->SetScale(value); }, scale, seconds);
}

Tween Tween::Rotate(Node* node, float degrees, float seconds) {
    return To(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Tween::Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    // Both ends are given, so nothing has to be read when the step begins.
    return Change(owner, seconds, [=]() -> Apply { return [=](float t) { apply(Lerp(from, to, t)); }; });
}

Tween Tween::Change(const Object* target, float seconds, std::function<Apply()> begin) {
    const Tween tween = Sequence(target);
    // The step starts at 0 and the timeline is as long as the step, so it can stand alone or be
    // inserted elsewhere.
    tween.timeline_->steps.push_back({.target = target->GetId(), .duration = seconds, .begin = std::move(begin)});
    return tween.Wait(seconds);
}

Tween Tween::Sequence(const Object* owner) {
    if (!owner) throw std::logic_error("A tween needs a target");
    Tween tween;
    tween.timeline_ = timelines.emplace_back(std::make_unique<Timeline>()).get();
    tween.timeline_->owner = owner->GetId();
    return tween;
}

Tween Tween::Append(Tween next) const {
    // After a 1 s tween joined by a 2 s one, the length is 2, so the next one appended starts at
    // 2.
    timeline_->lastStart = timeline_->length;
    return Insert(next, timeline_->length);
}

Tween Tween::Join(Tween other) const {
    return Insert(other, timeline_->lastStart);
}

Tween Tween::Insert(Tween other, float start) const {
    // The other timeline will never complete by itself, so its completion callback becomes a step
    // at its end. Its loop count and its choice of clock are not taken over.
    if (other.timeline_->onComplete) other.Call(other.timeline_->onComplete);
    for (Timeline::Step& step : other.timeline_->steps) {
        step.start += start;
        timeline_->steps.push_back(std::move(step));
    }
    timeline_->length = std::max(timeline_->length, start + other.timeline_->length);
    // Its steps have been moved out, so it must not play again.
    other.Kill();
    return *this;
}

Tween Tween::Wait(float seconds) const {
    // Only the end moves: `Append(a).Wait(1).Call(f)` calls f one second after a ends, and a
    // `Join` would still start with a.
    timeline_->length += seconds;
    return *this;
}

Tween Tween::Call(std::function<void()> callback) const {
    if (!callback) return *this;
    // With no duration, the step is done the first time it plays, so the callback runs once in
    // each loop.
    timeline_->steps.push_back(
        {.target = timeline_->owner, .start = timeline_->length, .apply = [callback](float) { callback(); }});
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    // Affects only the steps already present, including those taken over from other tweens.
    for (Timeline::Step& step : timeline_->steps) step.ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // The delay becomes part of the timeline, so each loop waits again.
    for (Timeline::Step& step : timeline_->steps) step.start += seconds;
    return Wait(seconds);
}

Tween Tween::SetUnscaled(bool unscaled) const {
    timeline_->unscaled = unscaled;
    return *this;
}

Tween Tween::SetLoops(int count) const {
    timeline_->loops = count;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    timeline_->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return timeline_ && timeline_->running && timeline_->owner.IsAlive();
}

void Tween::Kill() const {
    if (timeline_) timeline_->running = false;
}

void Tween::KillAllOf(const Object* owner) {
    for (const auto& timeline : timelines) {
        // Compares the owner of the timeline, not the targets of its steps. A null owner stops
        // nothing.
        if (owner && timeline->owner == owner->GetId()) timeline->running = false;
    }
}

void Tween::KillAll() {
    for (const auto& timeline : timelines) timeline->running = false;
}

void Tween::AdvanceAll() {
    // By index and only up to the present end, since a callback may start more.
    for (size_t i = 0, count = timelines.size(); i < count; ++i) {
        Timeline* timeline = timelines[i].get();
        if (timeline->running) Guarded([=] { timeline->Advance(); });
    }
    // Removal waits until here because the loop above goes by index, which an earlier erase would
    // shift.
    std::erase_if(timelines, [](const auto& timeline) { return !timeline->running; });
}

}  // namespace twofold
