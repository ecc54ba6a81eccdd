#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace twofold {

// Looks straight down on the world from its node's position. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    // The camera that the world is drawn through: the one enabled last, or null.
    static Camera* Main();

    void Bind(Binder& bind) override;

    // The width and height in world units that fit on every screen.
    Vec2 View() const { return view_; }
    void SetView(Vec2 view) { view_ = view; }
    // Where the node's position appears, in world units from the middle of the screen.
    Vec2 Focus() const { return focus_; }
    void SetFocus(Vec2 focus) { focus_ = focus; }
    const Color& Background() const { return background_; }
    void SetBackground(const Color& color) { background_ = color; }

    float PixelsPerUnit() const;
    Affine ViewTransform() const;
    Vec2 WorldToScreen(Vec2 point) const { return ViewTransform().Apply(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return ViewTransform().Inverse().Apply(point); }
    // The part of the world on screen when the camera stands at `position`.
    Rect SeenFrom(Vec2 position) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 view_{9, 16};
    Vec2 focus_{0, 0};
    Color background_{0, 0, 0, 1};
};

}  // namespace twofold
