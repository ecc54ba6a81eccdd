#include "engine/scene/Binder.h"
#include "foundation/ui/Black.h"
#include "foundation/ui/SUtilityUI.h"
#include "foundation/ui/UIBehaviour.h"

namespace twofold {
namespace {

void DropIn(Node* node) {
    constexpr float kScreensAbove = 1.5f;
    SUtility::UI_DialogAnimation_1(node, {}, kScreensAbove);
}

void FadeFromBlack() {
    constexpr float kFadeSeconds = 0.5f;
    if (Black::Ins()) Black::Ins()->FadeIn(kFadeSeconds);
}

}  // namespace

// Drops the root of a dialog in when the page stack shows it.
class TweenOnUIShow : public UIBehaviour {
public:
    void OnUIShow() override { DropIn(GetNode()); }
};

// Drops its node in each time it becomes active.
class OnUIShowTween : public Component {
    void OnEnable() override { DropIn(GetNode()); }
};

// Fades a screen in from black when it is shown or uncovered.
class UIFadeIn : public UIBehaviour {
public:
    void Bind(Binder& bind) override { bind.Field("onlyOnResume", onlyOnResume); }
    void OnUIShow() override {
        if (!onlyOnResume) FadeFromBlack();
    }
    void OnUIResume(bool fromCover) override {
        if (fromCover) FadeFromBlack();
    }

private:
    bool onlyOnResume = false;
};

TWOFOLD_COMPONENT(TweenOnUIShow);
TWOFOLD_COMPONENT(OnUIShowTween);
TWOFOLD_COMPONENT(UIFadeIn);

}  // namespace twofold
