/*
 * Steers a fighter by alternating between a timed search for an opponent and path planning after
 * each step. OnUpdate picks the target and either hands it to the attack component or closes in;
 * the move component reports each step, which leads to a new plan. MoveTargetPos is the goal that
 * both share, refreshed from MoveTarget while there is one. AutoFindAttackTarget goes off at the
 * handover and stays off until SearchAfresh turns it on.
 */
#include "battle/fighters/CharacterAi.h"

#include "battle/GameManager.h"
#include "battle/fighters/Fighter.h"
#include "battle/map/MapManager.h"
#include "battle/map/MapTile.h"
#include "battle/modes/GameInfoBase.h"
#include "client/game/HeroInfo.h"
#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"

namespace twofold {

TWOFOLD_COMPONENT(CharacterAi);

void CharacterAi::Bind(Binder& bind) {
    bind.Field("FindPathInterval", FindPathInterval);
    bind.Field("FindTargetInterval", FindTargetInterval);
}

void CharacterAi::OnCreate() {
    CharacterCom::OnCreate();
    OnReset();
    c->move->OnMoveStep.Connect(this, [this](Cell, bool) { OnStepDone(); });
}

void CharacterAi::OnReset() {
    IsActive = false;
    AutoFindAttackTarget = false;
    MoveTarget = nullptr;
    othersPos_.clear();
    // Starts as if a full interval had passed, so the first update of an active, searching brain
    // looks for a target at once.
    findTargetTime_ = FindTargetInterval;
}

bool CharacterAi::IsHero() const {
    return c->health->IsHero();
}

void CharacterAi::OnUpdate() {
    // Stands before the check of IsActive, so a walk ordered through SetPos is retried even while
    // the brain is off.
    if (isFindingPath_ && (retryTime_ -= Clock::Delta()) <= 0) ReFindPath();
    if (!IsActive || !AutoFindAttackTarget) return;
    findTargetTime_ += Clock::Delta();
    if (findTargetTime_ < FindTargetInterval) return;
    findTargetTime_ = 0;

    AutoFindTarget();
    if (!MoveTarget) return;
    if (c->attack->IsInRange(MoveTarget->C())) {
        AutoFindAttackTarget = false;
        // A retry left waiting would make the fighter walk off in the middle of its attack.
        StopFindPath();
        c->attack->SetTarget(MoveTarget->C());
    } else if (!c->move->IsMoving) {
        CloseIn();
    }
}

void CharacterAi::AutoFindTarget() {
    if (!GameManager::GameInfo) return;
    const Vec2 position = c->Position();
    const Character* nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& other : GameManager::GameInfo->AllCharacters) {
        if (!c->IsOpponent(*other) || !other->health->IsAlive()) continue;
        const float distance = other->SquaredDistanceTo(position);
        // On equal distances the earlier fighter in the list stays: with squared distances 9, 4, 4
        // the second one is chosen.
        if (nearest && distance >= nearestDistance) continue;
        nearest = other;
        nearestDistance = distance;
    }
    if (nearest) SetMoveTarget(nearest->move);
}

// Standing still with the opponent out of reach: it has moved on, or this fighter halted between
// two cells and the opponent stands on the far side of the one that it still counts as its own.
void CharacterAi::CloseIn() {
    if (!MoveTarget->C().health->IsAlive()) return;
    MoveTargetPos = MoveTarget->ChasePos();
    // The goal is the cell it already counts as its own, so a path of that single cell finishes
    // the halted step without a search.
    if (MoveTargetPos == c->move->NowPos) {
        AddMovePath({&MoveTargetPos, 1});
    } else if (!isFindingPath_) {
        ReFindPath();
    }
}

void CharacterAi::SetMoveTarget(CharacterMove* target) {
    // Choosing the current target again leaves its path alone, which matters because the search
    // repeats every interval.
    if (!target || target == MoveTarget || !target->C().ai->IsActive) return;
    MoveTarget = target;
    MoveTargetPos = target->ChasePos();
    // Cells blocked by AddNotWalkablePos belonged to the earlier chase and must not hinder this
    // one.
    othersPos_.clear();
    ReFindPath();
}

void CharacterAi::SearchAfresh() {
    MoveTarget = nullptr;
    AutoFindAttackTarget = true;
}

void CharacterAi::SetPos(Cell cell) {
    AutoFindAttackTarget = false;
    // With a target left here, OnStepDone would replace the ordered cell with the opponent's
    // position after the first step.
    MoveTarget = nullptr;
    MoveTargetPos = cell;
    ReFindPath();
}

void CharacterAi::OnStepDone() {
    if (!IsActive) return;
    // The opponent may have moved during the step, so the goal is read again before planning.
    if (MoveTarget) MoveTargetPos = MoveTarget->ChasePos();
    ReFindPath();
}

void CharacterAi::ReFindPath() {
    aStar_.Init(c->HeroInfo->Data->Name, MapManager::Ins()->NowMap->Grid(), c->move->NowPos, MoveTargetPos, othersPos_);
    const std::vector<Cell>& path = aStar_.FindPath();
    // An empty path means none was found. OnUpdate then tries again after FindPathInterval, 1
    // second by default, while the move component keeps whatever path it had.
    isFindingPath_ = path.empty();
    retryTime_ = FindPathInterval;
    if (!path.empty()) AddMovePath(path);
}

void CharacterAi::AddMovePath(std::span<const Cell> path) {
    c->move->SetMovePath(path);
}

}  // namespace twofold
