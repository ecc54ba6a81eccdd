/*
 * Remembers how a node was placed when the property was made and sets later values relative to
 * that. Because the rest pose is the base each time, repeated calls don't add up. The property
 * must therefore be made before anything moves the node.
 */
#include "engine/anim/AnimatedProperty.h"

#include "engine/anim/Fadeable.h"
#include "engine/scene/Binder.h"

namespace twofold {

AnimatedProperty::AnimatedProperty(Node* node, Kind kind, const Binder& track)
    : node_(node),
      kind_(kind),
      restPosition_(node->AnchoredPosition()),
      restScale_(node->Scale()),
      restRotation_(node->Rotation()) {
    if (kind == Kind::Alpha && !node->GetComponent<Fadeable>()) track.Fail(node->Name() + " has nothing to fade");
}

void AnimatedProperty::Apply(float value) const {
    Node* node = node_;
    if (!node) return;
    switch (kind_) {
        // With a rest position of 100, a value of 20 gives 120. The other axis is taken from the
        // node as it is now, so that tracks for x and y can run together.
        case Kind::X: return node->SetAnchoredPosition({restPosition_.x + value, node->AnchoredPosition().y});
        case Kind::Y: return node->SetAnchoredPosition({node->AnchoredPosition().x, restPosition_.y + value});
        case Kind::Rotation: return node->SetRotation(restRotation_ + value);
        case Kind::Scale: return node->SetScale(restScale_ * value);
        case Kind::ScaleX: return node->SetScale({restScale_.x * value, node->Scale().y});
        case Kind::ScaleY: return node->SetScale({node->Scale().x, restScale_.y * value});
        case Kind::Alpha: return node->GetComponent<Fadeable>()->SetAlpha(value);
    }
}

}  // namespace twofold
