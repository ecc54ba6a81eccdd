/*
 * Applies tweened values to the position, rotation, scale and size of a node. The Begin functions
 * take the node's tween of their type, set its space where it has one, and start a run towards the
 * given value. TweenTransform instead blends between two other nodes, so it builds on UITweener
 * directly.
 */
#include "foundation/ui/tween/TransformTweens.h"

namespace twofold {

TweenPosition* TweenPosition::Begin(Node* node, float duration, Vec2 position, bool world) {
    auto* tween = TweenerOf<TweenPosition>(node);
    // Set before the run starts, since Value and SetValue both choose their coordinates by it.
    tween->worldSpace = world;
    tween->RunTo(position, duration);
    return tween;
}

void TweenPosition::Bind(Binder& bind) {
    ValueTweener::Bind(bind);
    bind.Field("worldSpace", worldSpace);
}

void TweenPosition::SetValue(Vec2 value) {
    if (worldSpace) return GetNode()->SetPosition(value);
    GetNode()->SetAnchoredPosition(value);
}

TweenRotation* TweenRotation::Begin(Node* node, float duration, float rotation, bool world) {
    auto* tween = TweenerOf<TweenRotation>(node);
    tween->worldSpace = world;
    tween->RunTo(rotation, duration);
    return tween;
}

void TweenRotation::Bind(Binder& bind) {
    ValueTweener::Bind(bind);
    bind.Field("worldSpace", worldSpace);
}

TweenScale* TweenScale::Begin(Node* node, float duration, Vec2 scale) {
    auto* tween = TweenerOf<TweenScale>(node);
    tween->RunTo(scale, duration);
    return tween;
}

// Takes its node from the position, rotation and scale of one node to those of another.
class TweenTransform : public UITweener {
public:
    void Bind(Binder& bind) override {
        UITweener::Bind(bind);
        bind.Field("from", from);
        bind.Field("to", to);
    }

private:
    void Apply(float progress) override {
        // Without both ends there is nothing to blend, and the node stays as it is.
        if (!from || !to) return;
        Node& node = *GetNode();
        // The part of the world rotation that comes from the parents. With 50 in the world and 20
        // of its own it is 30, so a world rotation of 90 is reached by setting 60.
        const float inherited = node.WorldRotation() - node.Rotation();
        node.SetPosition(Lerp(from->Position(), to->Position(), progress));
        node.SetRotation(Lerp(from->WorldRotation(), to->WorldRotation(), progress) - inherited);
        node.SetScale(Lerp(from->Scale(), to->Scale(), progress));
    }

    Ref<Node> from;
    Ref<Node> to;
};

// Resizes its node along one axis, in whole units.
template <int kAxis>
class TweenExtent : public ValueTweener<float> {
public:
    float Value() const override { return GetNode()->Size()[kAxis]; }
    void SetValue(float value) override {
        // Starts from the current size and changes one axis, so a width and a height tween can run
        // on the same node together.
        Vec2 size = GetNode()->Size();
        size[kAxis] = std::round(value);
        GetNode()->SetSize(size);
    }
};
using TweenWidth = TweenExtent<0>;
using TweenHeight = TweenExtent<1>;

TWOFOLD_COMPONENT(TweenPosition);
TWOFOLD_COMPONENT(TweenRotation);
TWOFOLD_COMPONENT(TweenScale);
TWOFOLD_COMPONENT(TweenTransform);
TWOFOLD_COMPONENT(TweenWidth);
TWOFOLD_COMPONENT(TweenHeight);

}  // namespace twofold
