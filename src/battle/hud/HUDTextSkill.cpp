#include "battle/hud/HUDTextSkill.h"

#include "battle/hud/Scatter.h"
#include "battle/hud/UIFollowTarget.h"
#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/util/Atlas.h"

namespace twofold {

TWOFOLD_COMPONENT(HUDTextSkill);

void HUDTextSkill::Bind(Binder& bind) {
    FloatingText::Bind(bind);
    bind.Field("imgBG", imgBG);
}

// Over the caster like a number, on the cosmetic dice, so that names cast together do not all cover one another.
void HUDTextSkill::Init(const Node& target, ProfessionType profession, std::string str) {
    imgBG->SetSprite(
        Client::Ins()->Player->SkillAtlas()->GetSprite("BG_" + std::to_string(static_cast<int>(profession))));
    UIFollowTarget::AttachToHUD(*GetNode());
    UIFollowTarget::SetToUIPos(target, *GetNode(), Scatter(kScatter));
    Begin(std::move(str));
}

}  // namespace twofold
