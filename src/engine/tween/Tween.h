#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace twofold {

class Node;

namespace detail {
class Timeline;
}

// A handle to a change over time. A tween starts by itself, runs on scaled time with `Ease::OutQuad` unless told
// otherwise, and ends early when its owner is freed (but not when that is merely switched off). A change starts from
// the value it finds when its turn comes.
//
//     Tween::Sequence(this).Append(Tween::Scale(node, 1.2f, 0.1f)).Wait(1).Call([this] { Hide(); });
class Tween {
public:
    Tween() = default;

    // These are owned by the node.
    static Tween Move(Node* node, Vec2 worldPosition, float seconds);
    static Tween MoveLocal(Node* node, Vec2 position, float seconds);
    static Tween Scale(Node* node, Vec2 scale, float seconds);
    static Tween Scale(Node* node, float scale, float seconds) { return Scale(node, Vec2{scale}, seconds); }
    static Tween Rotate(Node* node, float degrees, float seconds);

    // Any property of `target`, which owns the tween: `Tween::To(slider, &Slider::Value, &Slider::SetValue, 1, 2)`.
    template <class Target, class Getter, class Setter,
              class T = std::decay_t<std::invoke_result_t<Getter, const Target&>>>
    static Tween To(const Target& target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
        auto* object = &*target;
        return Change(object, seconds, [=]() -> Apply {
            return [=, from = T(std::invoke(get, object))](float t) { std::invoke(set, object, Lerp(from, to, t)); };
        });
    }
    // The alpha of a canvas group, a graphic or a sprite renderer.
    template <class Target>
    static Tween Fade(const Target& target, float alpha, float seconds) {
        using T = std::remove_reference_t<decltype(*target)>;
        return To(&*target, &T::Alpha, &T::SetAlpha, alpha, seconds);
    }
    // Hands `apply` the values from `from` to `to`.
    static Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> apply);

    // An empty timeline to add to. A tween that is appended or joined becomes part of it and stops being its own.
    static Tween Sequence(const Object* owner);
    Tween Append(Tween next) const;
    // Starts together with the one appended last.
    Tween Join(Tween other) const;
    Tween Wait(float seconds) const;
    Tween Call(std::function<void()> callback) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetUnscaled(bool unscaled = true) const;
    // Plays `count` times in all, or for ever when it is negative.
    Tween SetLoops(int count) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    // Stops where it is, without its callbacks.
    void Kill() const;
    static void KillAllOf(const Object* owner);
    static void KillAll();

    // Called by the engine once a frame.
    static void AdvanceAll();

private:
    using Apply = std::function<void(float)>;

    static Tween Change(const Object* target, float seconds, std::function<Apply()> begin);
    Tween Insert(Tween other, float start) const;

    Ref<detail::Timeline> timeline_;
};

}  // namespace twofold
