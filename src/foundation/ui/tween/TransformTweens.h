/*
 * Tweens for the place, turn and scale of a node, attached by a template or started from code
 * through Begin.
 */
#pragma once

#include "foundation/ui/tween/ValueTweener.h"

namespace twofold {

// Moves its node: from its anchor, or in the world.
class TweenPosition : public ValueTweener<Vec2> {
public:
    // The tween is returned already started, and the caller may still adjust it, such as its
    // easeType.
    static TweenPosition* Begin(Node* node, float duration, Vec2 position, bool world = false);

    void Bind(Binder& bind) override;
    Vec2 Value() const override { return worldSpace ? GetNode()->Position() : GetNode()->AnchoredPosition(); }
    void SetValue(Vec2 value) override;

    bool worldSpace = false;
};

// Turns its node, in degrees.
class TweenRotation : public ValueTweener<float> {
public:
    static TweenRotation* Begin(Node* node, float duration, float rotation, bool world = false);

    void Bind(Binder& bind) override;
    float Value() const override { return worldSpace ? GetNode()->WorldRotation() : GetNode()->Rotation(); }
    // The bracket is what the parents add when worldSpace is set, and 0 otherwise, so one formula
    // serves both spaces.
    void SetValue(float value) override { GetNode()->SetRotation(value - (Value() - GetNode()->Rotation())); }

    bool worldSpace = false;
};

// Scales its node.
class TweenScale : public ValueTweener<Vec2> {
public:
    static TweenScale* Begin(Node* node, float duration, Vec2 scale);

    // An end that nothing sets means the unscaled size.
    TweenScale() { from = to = {1, 1}; }
    Vec2 Value() const override { return GetNode()->Scale(); }
    void SetValue(Vec2 value) override { GetNode()->SetScale(value); }
};

}  // namespace twofold
