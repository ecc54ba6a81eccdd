/*
 * Maps canvas units to screen pixels and keeps the list of enabled canvases. A canvas with a
 * reference size resizes its node to fill the screen, on creation and whenever the screen is
 * resized; a nested one takes its scale from the root above it.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Screen.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

std::vector<Canvas*> enabledCanvases;

}  // namespace

TWOFOLD_COMPONENT(Canvas);

const std::vector<Canvas*>& Canvas::Enabled() {
    return enabledCanvases;
}

Canvas* Canvas::RootOf(const Node* node) {
    if (!node) return nullptr;
    // Asks the parent first, so the topmost canvas wins over nearer ones.
    Canvas* above = RootOf(node->Parent());
    return above ? above : node->GetComponent<Canvas>();
}

const Canvas& Canvas::Root() const {
    const Canvas* root = fitsScreen_ ? this : RootOf(GetNode());
    return root ? *root : *this;
}

void Canvas::Bind(Binder& bind) {
    fitsScreen_ = bind.Field("reference", reference_);
    overridesSorting_ = bind.Field("order", order_);
    if (reference_.x <= 0 || reference_.y <= 0) bind.Fail("reference must be positive");
}

void Canvas::Modify(GraphicContext& context) const {
    if (!overridesSorting_) return;
    context.sortingOrder = order_;
    // Replaces the clip instead of narrowing it, so this part of the tree can show outside the
    // clips above it.
    context.clip = {{0, 0}, Screen::Size()};
}

void Canvas::SetReference(Vec2 reference) {
    reference_ = reference;
    fitsScreen_ = true;
    FitScreen();
}

void Canvas::SetSortingOrder(int order) {
    order_ = order;
    overridesSorting_ = true;
}

float Canvas::PixelsPerUnit() const {
    return Screen::ScaleToFit(Reference());
}

Affine Canvas::ViewTransform() const {
    return Affine::From(Screen::Size() * 0.5f, 0, Vec2(PixelsPerUnit()));
}

Vec2 Canvas::ScreenToWorld(Vec2 point) const {
    // The inverse of `ViewTransform`: on a screen 1000 wide at 2 pixels per unit, pixel 700 is
    // (700 - 500) / 2 = 100 units.
    return (point - Screen::Size() * 0.5f) / PixelsPerUnit();
}

void Canvas::OnCreate() {
    Screen::Resized().Connect(this, &Canvas::FitScreen);
    FitScreen();
}

void Canvas::OnEnable() {
    enabledCanvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

void Canvas::FitScreen() {
    if (fitsScreen_) GetNode()->SetPlacement({.sizeDelta = Screen::Size() / PixelsPerUnit()});
}

}  // namespace twofold
