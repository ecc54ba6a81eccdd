/*
 * Switches one shared waiting mark on and off through its node, whose enable and disable hooks
 * start and cancel a delayed fade-in.
 */
#include "foundation/ui/WaitTip.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/ModTip.h"

namespace twofold {
namespace {

constexpr float kPatienceSeconds = 1;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

void WaitTip::Show() {
    if (!Ins() && ModTip::Ins()) ModTip::Ins()->Spawn("UI/WaitTip");
    // Asked again, because there is still no instance when ModTip is absent too.
    if (Ins()) Ins()->GetNode()->SetActive(true);
}

void WaitTip::Hide() {
    if (Ins()) Ins()->GetNode()->SetActive(false);
}

void WaitTip::Bind(Binder& bind) {
    bind.Field("CanvasGroup", CanvasGroup);
}

void WaitTip::OnCreate() {
    Singleton::OnCreate();
    CanvasGroup->SetAlpha(0);
    GetNode()->SetActive(false);
}

void WaitTip::OnEnable() {
    Tween::Fade(CanvasGroup, 1, kFadeSeconds).SetDelay(kPatienceSeconds).SetUnscaled();
}

void WaitTip::OnDisable() {
    // This also drops a fade that is still in its delay, so a wait shorter than kPatienceSeconds
    // never becomes visible.
    Tween::KillAllOf(CanvasGroup);
    CanvasGroup->SetAlpha(0);
}

TWOFOLD_COMPONENT(WaitTip);

}  // namespace twofold
