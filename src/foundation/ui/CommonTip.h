#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "foundation/util/Singleton.h"

namespace twofold {

class CanvasGroup;
class Text;

// The toast: a short message that fades in and out again. It is spawned on ModTip when first needed.
class CommonTip : public Singleton<CommonTip> {
public:
    // Replaces the message on screen at once. Without an interface, nothing is shown.
    static void Show(const std::string& text, bool show = true);

    void Bind(Binder& bind) override;

    Ref<twofold::CanvasGroup> CanvasGroup;
    Ref<Text> Content;

private:
    void Play(const std::string& text);

    Tween se;
};

}  // namespace twofold
