/*
 * Moves, scales and fades a label by the share of its lifetime that has passed. Begin fixes the
 * starting point, and every update poses the label afresh from there until its time is up.
 */
#include "battle/hud/FloatingText.h"

#include "battle/GameManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/util/Pool.h"

namespace twofold {

void FloatingText::Bind(Binder& bind) {
    bind.Field("text", text);
    bind.Field("totalTime", totalTime);
    bind.Field("alphaCurve", alphaCurve);
    bind.Required("scaleCurve", scaleCurve);
    bind.Field("offsetXCurve", offsetXCurve);
    bind.Field("offsetYCurve", offsetYCurve);
    bind.Field("OffsetX", OffsetX);
    bind.Field("OffsetY", OffsetY);
}

void FloatingText::Begin(std::string str) {
    text->SetText(std::move(str));
    timer = 0;
    // The caller must place the node before Begin, since all offsets are added to this point.
    origin = GetNode()->AnchoredPosition();
    // Posed at once, so that a reused label does not show the scale and alpha of its last use.
    Pose();
}

void FloatingText::OnUpdate() {
    timer += Clock::Delta();
    if (timer >= totalTime) return GameManager::Ins()->HUDPool->Despawn(GetNode());
    Pose();
}

void FloatingText::Pose() {
    const float t = timer / totalTime;
    // Only alpha is replaced, so the colour that the caller chose stays.
    if (!alphaCurve.IsEmpty()) text->SetColor(text->GetColor().WithAlpha(alphaCurve.Evaluate(t)));
    GetNode()->SetScale(scaleCurve.Evaluate(t));
    GetNode()->SetAnchoredPosition(origin +
                                   Vec2{offsetXCurve.Evaluate(t) * OffsetX, offsetYCurve.Evaluate(t) * OffsetY});
}

}  // namespace twofold
