#pragma once

#include "foundation/util/Singleton.h"

namespace twofold {

class Canvas;

// Fits the interface into any screen: keeps the game area between a tallest and a widest shape, covers the rest with
// bars, and places a child in the part that no notch hides. It sits on the root canvas.
class ScreenFit : public Singleton<ScreenFit> {
public:
    void Bind(Binder& bind) override;

    // True once the first fit is done.
    bool Fited() const { return fited; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Resize();

    Ref<twofold::Canvas> Canvas;
    Vec2 Tall{1125, 2436};
    Vec2 Wide{3, 4};
    // Off, the safe area reaches down to the screen's edge.
    bool BottomMargin = true;
    Ref<Node> GameArea;
    Ref<Node> SafeArea;
    Ref<Node> LeftEdge;
    Ref<Node> RightEdge;
    Ref<Node> TopEdge;
    Ref<Node> BottomEdge;
    Vec2 lastSize{};
    bool fited = false;
};

}  // namespace twofold
