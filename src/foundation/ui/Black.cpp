#include "foundation/ui/Black.h"

#include "engine/scene/Binder.h"
#include "engine/ui/CanvasGroup.h"

namespace twofold {

void Black::FadeOutIn(float duration, std::function<void()> onFadeOut, std::function<void()> onFadeIn) {
    Restart(0);
    s.Append(Tween::Fade(CanvasGroup, 1, duration / 2));
    if (onFadeOut) s.Call(std::move(onFadeOut));
    AppendClearing(duration / 2, std::move(onFadeIn));
}

void Black::FadeIn(float duration, std::function<void()> onFadeIn) {
    Restart(1);
    AppendClearing(duration, std::move(onFadeIn));
}

void Black::Bind(Binder& bind) {
    bind.Field("CanvasGroup", CanvasGroup);
}

void Black::OnCreate() {
    Singleton::OnCreate();
    GetNode()->SetActive(false);
}

void Black::Restart(float alpha) {
    s.Kill();
    s = Tween::Sequence(this);
    GetNode()->SetActive(true);
    CanvasGroup->SetAlpha(alpha);
}

void Black::AppendClearing(float duration, std::function<void()> onFadeIn) {
    s.Append(Tween::Fade(CanvasGroup, 0, duration)).Call([this, onFadeIn = std::move(onFadeIn)] {
        GetNode()->SetActive(false);
        if (onFadeIn) onFadeIn();
    });
}

TWOFOLD_COMPONENT(Black);

}  // namespace twofold
