#include "battle/hud/HUDText.h"

#include "battle/hud/Scatter.h"
#include "battle/hud/UIFollowTarget.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace twofold {

TWOFOLD_COMPONENT(HUDText);

void HUDText::Bind(Binder& bind) {
    FloatingText::Bind(bind);
    bind.Field("foeColor", foeColor_);
    bind.Field("myTeamColor", myTeamColor_);
}

void HUDText::Init(const Node& target, std::string str, bool isOnMyTeam) {
    text->SetColor(isOnMyTeam ? myTeamColor_ : foeColor_);
    UIFollowTarget::AttachToHUD(*GetNode());
    // Under the bars, so that a number drifting up never hides a fighter's level or a boss's name.
    GetNode()->SetSiblingIndex(0);
    UIFollowTarget::SetToUIPos(target, *GetNode(), Scatter(kScatter));
    if (Random::Cosmetic().Value() > 0.5f) OffsetX = -OffsetX;
    Begin(std::move(str));
}

}  // namespace twofold
