#include "engine/render/Camera.h"

#include <glm/common.hpp>

#include "engine/device/Screen.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

TWOFOLD_COMPONENT(Camera);

Camera* Camera::Main() {
    return enabledCameras.empty() ? nullptr : enabledCameras.back();
}

void Camera::Bind(Binder& bind) {
    bind.Field("view", view_);
    bind.Field("focus", focus_);
    bind.Field("background", background_);
    if (view_.x <= 0 || view_.y <= 0) bind.Fail("view must be positive");
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

// The scale and the origin are whole pixels, so that a map's tiles stay sharp and do not shimmer as it scrolls.
float Camera::PixelsPerUnit() const {
    return std::max(1.0f, std::floor(Screen::ScaleToFit(view_ * zoom_)));
}

float Camera::PicturePixelsPerUnit() const {
    return std::max(1.0f, std::floor(Screen::ScaleToFit(view_)));
}

Affine Camera::ViewTransform() const {
    const float scale = PixelsPerUnit();
    return Affine::From(glm::round(Screen::Size() * 0.5f + (focus_ - GetNode()->Position()) * scale), 0, Vec2(scale));
}

Rect Camera::SeenFrom(Vec2 position) const {
    return Rect::Around(position - focus_, Screen::Size() / PixelsPerUnit());
}

}  // namespace twofold
