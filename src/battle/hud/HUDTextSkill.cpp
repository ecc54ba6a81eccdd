#include "battle/hud/HUDTextSkill.h"

#include "battle/hud/Scatter.h"
#include "battle/hud/UIFollowTarget.h"
#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/util/Atlas.h"

namespace twofold {
namespace {

// Names are cast in piles, when a fight begins. In a pile the higher ribbons stay in front: counted over the busiest
// fights, that leaves fewer names more than half covered than the newest or the lowest in front does.
void StandBehindHigherNames(Node& ribbon) {
    const std::vector<Node*>& siblings = ribbon.Parent()->Children();
    int index = ribbon.SiblingIndex();
    while (index > 0 && siblings[index - 1]->GetComponent<HUDTextSkill>() &&
           siblings[index - 1]->Position().y > ribbon.Position().y)
        --index;
    ribbon.SetSiblingIndex(index);
}

}  // namespace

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
    StandBehindHigherNames(*GetNode());
    Begin(std::move(str));
}

}  // namespace twofold
