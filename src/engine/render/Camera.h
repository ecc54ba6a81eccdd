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
    // Draws back to show `zoom` times the view. The world's pictures are still made for the view itself, so that a
    // passing draw-back scales them on the GPU rather than making every tile anew at each step.
    float Zoom() const { return zoom_; }
    void SetZoom(float zoom) { zoom_ = zoom; }
    // Where the node's position appears, in world units from the middle of the screen.
    Vec2 Focus() const { return focus_; }
    void SetFocus(Vec2 focus) { focus_ = focus; }
    const Color& Background() const { return background_; }
    void SetBackground(const Color& color) { background_ = color; }

    float PixelsPerUnit() const;
    // What the world's pictures are made for: the pixels a unit has without drawing back.
    float PicturePixelsPerUnit() const;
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
    float zoom_ = 1;
    Color background_{0, 0, 0, 1};
};

}  // namespace twofold
