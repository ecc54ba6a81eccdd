#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/Component.h"

namespace twofold {

// One number of one node that an animation drives. Position and rotation are offsets from how the template placed the
// node, and scales are factors on it.
class AnimatedProperty {
public:
    enum class Kind { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };
    static constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {"x", Kind::X},           {"y", Kind::Y},           {"rotation", Kind::Rotation}, {"scale", Kind::Scale},
        {"scaleX", Kind::ScaleX}, {"scaleY", Kind::ScaleY}, {"alpha", Kind::Alpha},
    };

    // `track` is told when the node has no such property.
    AnimatedProperty(Node* node, Kind kind, const Binder& track);

    bool Is(const Node* node, Kind kind) const { return node_ == node && kind_ == kind; }
    // The value at which the node looks as the template has it.
    float Neutral() const { return kind_ >= Kind::Scale ? 1 : 0; }
    void Apply(float value) const;

private:
    Ref<Node> node_;
    Kind kind_;
    Vec2 restPosition_;
    Vec2 restScale_;
    float restRotation_;
};

}  // namespace twofold
