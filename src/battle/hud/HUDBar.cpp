/*
 * Keeps one target fill for two images: each update sets the front one to it and lets the back one
 * close in gradually. Init prepares a pooled bar for a new fighter, and an empty fill sends it
 * back.
 */
#include "battle/hud/HUDBar.h"

#include "battle/GameManager.h"
#include "battle/hud/UIFollowTarget.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/Pool.h"

namespace twofold {
namespace {

// The share of the gap that the trailing bar closes in a frame.
constexpr float kTrailRate = 0.05f;

}  // namespace

TWOFOLD_COMPONENT(HUDBar);

void HUDBar::Bind(Binder& bind) {
    bind.Field("imgHP", imgHP);
    bind.Field("imgBack", imgBack);
    bind.Field("txtLevel", txtLevel);
    bind.Field("txtName", txtName);
    bind.Field("UiFollowTarget", UiFollowTarget);
    bind.Required("rivalColor", rivalColor_);
}

void HUDBar::OnCreate() {
    // Kept from the start, because Init may tint the image red for a rival and a later fighter
    // needs the first colour again.
    ownColor_ = imgHP->GetColor();
}

void HUDBar::Init(Node& target, int level, const std::string& name) {
    UIFollowTarget::AttachToHUD(*GetNode());
    // Behind the numbers.
    GetNode()->SetSiblingIndex(0);
    Follow(target);
    // A reused bar still has the fills of its last fighter, and the back image would trail up from
    // there.
    ShowAtOnce(1);
    txtLevel->SetText(std::to_string(level));
    txtName->SetText(name);
    imgHP->SetColor(target.Name() == kRivalName ? rivalColor_ : ownColor_);
}

void HUDBar::Follow(Node& anchor) {
    UiFollowTarget->Target = &anchor;
    UIFollowTarget::SetToUIPos(anchor, *GetNode(), UIFollowTarget::kAbove + UiFollowTarget->OffSet);
}

void HUDBar::UpdateInfo(float fill) {
    TargetHpFillAmount = Clamp01(fill);
    // Damage beyond the last HP gives a fill below 0, which ends the bar just as 0 does.
    if (fill <= 0) Despawn();
}

void HUDBar::ShowAtOnce(float fill) {
    TargetHpFillAmount = Clamp01(fill);
    imgHP->SetFillAmount(TargetHpFillAmount);
    imgBack->SetFillAmount(TargetHpFillAmount);
}

void HUDBar::Despawn() {
    const GameManager* game = GameManager::Ins();
    // Does nothing when the bar is inactive, or when the manager or its pool is gone.
    if (GetNode()->IsActive() && game && game->HUDPool) game->HUDPool->Despawn(GetNode());
}

void HUDBar::OnUpdate() {
    imgHP->SetFillAmount(TargetHpFillAmount);
    // After a drop from 1 to 0.5 the back image goes to 0.975, then to about 0.951, in ever
    // smaller steps.
    imgBack->SetFillAmount(Lerp(imgBack->FillAmount(), TargetHpFillAmount, kTrailRate));
}

}  // namespace twofold
