#include "battle/hud/HUDTextSkill.h"

#include <algorithm>
#include <cmath>

#include "battle/hud/UIFollowTarget.h"
#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/util/Atlas.h"

namespace twofold {
namespace {

// A taller pile of ribbons would reach the top of the screen.
constexpr int kMaxRises = 3;

}  // namespace

TWOFOLD_COMPONENT(HUDTextSkill);

void HUDTextSkill::Bind(Binder& bind) {
    FloatingText::Bind(bind);
    bind.Field("imgBG", imgBG);
    bind.Field("upOffset", upOffset);
}

void HUDTextSkill::Init(const Node& target, ProfessionType profession, std::string str) {
    imgBG->SetSprite(
        Client::Ins()->Player->SkillAtlas()->GetSprite("BG_" + std::to_string(static_cast<int>(profession))));
    UIFollowTarget::AttachToHUD(*GetNode());
    UIFollowTarget::SetToUIPos(target, *GetNode(), upOffset);
    RiseClearOfOthers();
    Begin(std::move(str));
}

// Skills are often cast together, and ribbons that cover each other cannot be read.
void HUDTextSkill::RiseClearOfOthers() {
    Node& node = *GetNode();
    const Vec2 size = node.Size();
    const auto ribbons = node.Parent()->GetComponentsInChildren<HUDTextSkill>();
    const auto isInTheWay = [&](const HUDTextSkill* other) {
        const Vec2 apart = other->GetNode()->AnchoredPosition() - node.AnchoredPosition();
        return other != this && other->IsLive() && std::abs(apart.x) < size.x && std::abs(apart.y) < size.y - 1;
    };
    for (int rises = 0; rises < kMaxRises && std::ranges::any_of(ribbons, isInTheWay); ++rises) {
        node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(0, size.y));
    }
}

}  // namespace twofold
