#include "foundation/ui/CommonTip.h"

#include "engine/scene/Binder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ModTip.h"

namespace twofold {
namespace {

constexpr float kFadeInSeconds = 0.2f;
constexpr float kHoldSeconds = 1.2f;
constexpr float kFadeOutSeconds = 0.6f;

}  // namespace

void CommonTip::Show(const std::string& text, bool show) {
    if (!Ins() && ModTip::Ins()) ModTip::Ins()->Spawn("UI/CommonTip");
    if (Ins() && show) Ins()->Play(text);
}

void CommonTip::Bind(Binder& bind) {
    bind.Field("CanvasGroup", CanvasGroup);
    bind.Field("Content", Content);
}

void CommonTip::Play(const std::string& text) {
    GetNode()->SetActive(true);
    GetNode()->MoveToFront();
    Content->SetText(text);
    CanvasGroup->SetAlpha(0);
    se.Kill();
    se = Tween::Sequence(this)
             .Append(Tween::Fade(CanvasGroup, 1, kFadeInSeconds))
             .Wait(kHoldSeconds)
             .Append(Tween::Fade(CanvasGroup, 0, kFadeOutSeconds))
             .Call([this] { GetNode()->SetActive(false); });
}

TWOFOLD_COMPONENT(CommonTip);

}  // namespace twofold
