#include "battle/hud/HUDText.h"

#include "battle/hud/Scatter.h"
#include "battle/hud/UIFollowTarget.h"
#include "engine/scene/Binder.h"

namespace twofold {

TWOFOLD_COMPONENT(HUDText);

void HUDText::Init(const Node& target, std::string str) {
    UIFollowTarget::AttachToHUD(*GetNode());
    UIFollowTarget::SetToUIPos(target, *GetNode(), Scatter(kScatter));
    if (Random::Cosmetic().Value() > 0.5f) OffsetX = -OffsetX;
    Begin(std::move(str));
}

}  // namespace twofold
