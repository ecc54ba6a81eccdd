/*
 * Watches the screen size and lays the interface out again when it changes. Resize hands the
 * screen, its safe area and the bound limits to ScreenLayout::Fit, then applies the result to the
 * edge bars, the game area and the safe area's node. OnCreate and each update call it.
 */
#include "foundation/ui/ScreenFit.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/ScreenLayout.h"

namespace twofold {
namespace {

float Ratio(Vec2 shape) {
    return shape.y / shape.x;
}

void ShowEdge(Node& edge, Vec2 bars, int axis) {
    edge.SetActive(bars[axis] > 0);
    Vec2 size = edge.Size();
    size[axis] = bars[axis];
    edge.SetSize(size);
}

}  // namespace

void ScreenFit::Bind(Binder& bind) {
    bind.Field("Canvas", Canvas);
    bind.Field("Tall", Tall);
    bind.Field("Wide", Wide);
    bind.Field("BottomMargin", BottomMargin);
    bind.Field("GameArea", GameArea);
    bind.Optional("SafeArea", SafeArea);
    bind.Field("LeftEdge", LeftEdge);
    bind.Field("RightEdge", RightEdge);
    bind.Field("TopEdge", TopEdge);
    bind.Field("BottomEdge", BottomEdge);
    // The limits are height over width: 2436 / 1125 is about 2.17 and 4 / 3 about 1.33, so the
    // defaults pass.
    if (Ratio(Tall) < Ratio(Wide)) bind.Fail("ScreenFit: Tall rate < Wide rate!");
}

// Fitting at once gives the screens that open in the first frame their size.
void ScreenFit::OnCreate() {
    Singleton::OnCreate();
    Resize();
}

void ScreenFit::OnUpdate() {
    Resize();
    // Set here and not in OnCreate, so Fited() stays false until the first update.
    fited = true;
}

void ScreenFit::Resize() {
    // `lastSize` starts at zero, so the first call fits; later ones stop here until the size
    // changes.
    if (std::exchange(lastSize, Screen::Size()) == Screen::Size()) return;
    Log::Info("ScreenFit: {0} x {1}", lastSize.x, lastSize.y);
    const Rect safe = Screen::SafeArea();
    const ScreenLayout layout =
        ScreenLayout::Fit({lastSize, safe, Canvas->Reference(), Ratio(Tall), Ratio(Wide), BottomMargin});

    for (Node* edge : {LeftEdge, RightEdge}) ShowEdge(*edge, layout.bars, 0);
    for (Node* edge : {TopEdge, BottomEdge}) ShowEdge(*edge, layout.bars, 1);
    GameArea->SetSize(layout.gameSize);
    if (!SafeArea) return;
    Log::Info("SafeArea: (x:{}, y:{}, width:{}, height:{})", safe.min.x, safe.min.y, safe.Width(), safe.Height());
    SafeArea->SetAnchoredPosition(layout.safeCentre);
    SafeArea->SetScale(layout.safeScale);
    SafeArea->SetSize(layout.safeSize);
}

TWOFOLD_COMPONENT(ScreenFit);

}  // namespace twofold
