/*
 * Interface helpers without state of their own: a hit test, a drop-in animation for dialogs and a
 * clip length lookup.
 */
#include "foundation/ui/SUtilityUI.h"

#include "engine/anim/Animator.h"
#include "engine/device/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"

namespace twofold::SUtility {
namespace {

constexpr Vec2 kLowestPoint{0, -100};
constexpr float kFallSeconds = 0.3f;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

bool UI_IsPointerOverUI(float x, float y) {
    return HitTest({x, y}) != nullptr;
}

void UI_DialogAnimation_1(Node* content, std::function<void()> onDone, float screens) {
    const Canvas* canvas = Canvas::RootOf(content);
    // In canvas units: 2400 pixels at 2 pixels a unit make a start 1200 units up for `screens` 1.
    // Without a canvas a pixel counts as a unit.
    const float screenHeight = Screen::Size().y / (canvas ? canvas->PixelsPerUnit() : 1);
    // An earlier tween still running would go on moving the content against this one.
    Tween::KillAllOf(content);
    content->SetLocalPosition({0, screens * screenHeight});
    const Tween drop = Tween::Sequence(content)
                           .Append(Tween::MoveLocal(content, kLowestPoint, kFallSeconds))
                           .Append(Tween::MoveLocal(content, {0, 0}, kSettleSeconds))
                           .SetUnscaled();
    if (onDone) drop.OnComplete(std::move(onDone));
}

float Ani_GetClipLength(const Animator* animator, std::string_view clipName) {
    return animator ? animator->ClipLength(clipName) : 0;
}

}  // namespace twofold::SUtility
