/*
 * Plays the clip chosen by the bound EffAniName each time the node is enabled, counts down its
 * length and then returns the node to the effect pool. Until then it can follow a node.
 */
#include "battle/hud/AutoDespawnEff.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/fighters/Character.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/render/SortGroup.h"
#include "engine/scene/Binder.h"
#include "foundation/util/Pool.h"

namespace twofold {
namespace {

using NamedClip = std::pair<std::string_view, EffAniName>;

// Each enumerator needs an entry here, because OnEnable uses the result of its search without a
// check.
constexpr NamedClip kClips[] = {
    {"Empty", EffAniName::Empty}, {"Hit1", EffAniName::Hit1}, {"Hit2", EffAniName::Hit2}, {"Hit3", EffAniName::Hit3},
    {"Hit4", EffAniName::Hit4},   {"Hit5", EffAniName::Hit5}, {"Hit6", EffAniName::Hit6}, {"Born", EffAniName::Born},
};

}  // namespace

TWOFOLD_COMPONENT(AutoDespawnEff);

void AutoDespawnEff::Bind(Binder& bind) {
    bind.Enum("EffAniName", EffAniName, std::span(kClips));
}

void AutoDespawnEff::OnCreate() {
    animator = GetComponent<Animator>();
    // Hit3 is drawn at 3 + 10 = 13 and Born at 110, above all the hits.
    GetComponent<SortGroup>()->SetSortingOrder(static_cast<int>(EffAniName) + ORDER_IN_LAYER);
}

void AutoDespawnEff::OnEnable() {
    // Forgets the target of the last use, so a new one has to be set after the node is enabled.
    followTarget = nullptr;
    const std::string_view clip = std::ranges::find(kClips, EffAniName, &NamedClip::second)->first;
    aniTime = animator->ClipLength(clip);
    if (aniTime > 0) animator->Play(clip);
}

void AutoDespawnEff::OnUpdate() {
    aniTime -= Clock::Delta();
    // Leaves at once, so that a node back in the pool is not moved any more.
    if (aniTime <= 0) return GameManager::Ins()->EffectPool->Despawn(GetNode());
    if (followTarget) GetNode()->SetPosition(followTarget->Position() + Character::kCentre);
}

}  // namespace twofold
