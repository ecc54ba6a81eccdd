#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "foundation/util/Singleton.h"

namespace twofold {

class CanvasGroup;

// The full-screen fade that hides a change of map or scene. A new fade cancels the running one and its callbacks.
class Black : public Singleton<Black> {
public:
    // Darkens for half the time, calls `onFadeOut`, clears for the other half and calls `onFadeIn`.
    void FadeOutIn(float duration, std::function<void()> onFadeOut = {}, std::function<void()> onFadeIn = {});
    // Goes dark at once and clears.
    void FadeIn(float duration, std::function<void()> onFadeIn = {});

    void Bind(Binder& bind) override;

    Ref<twofold::CanvasGroup> CanvasGroup;

private:
    void OnCreate() override;
    // Starts an empty sequence with the panel at that alpha.
    void Restart(float alpha);
    void AppendClearing(float duration, std::function<void()> onFadeIn);

    Tween s;
};

}  // namespace twofold
