#pragma once

#include "foundation/util/Singleton.h"

namespace twofold {

class CanvasGroup;

// The waiting mark of web requests. It blocks touches at once, but appears only when the wait gets long.
// Unless the scene has one, it is spawned on ModTip when first needed.
class WaitTip : public Singleton<WaitTip> {
public:
    static void Show();
    static void Hide();

    void Bind(Binder& bind) override;

    Ref<twofold::CanvasGroup> CanvasGroup;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace twofold
