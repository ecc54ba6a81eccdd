#include "battle/fighters/CharacterMove.h"

#include "battle/GameManager.h"
#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterState.h"
#include "client/game/HeroInfo.h"
#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"

namespace twofold {

TWOFOLD_COMPONENT(CharacterMove);

void CharacterMove::OnApplyHeroInfo(const std::shared_ptr<HeroInfo>& heroInfo, bool /*applyIntensity*/) {
    IsActive = true;
    Speed = heroInfo->NowAttr.MoveSpeed * GameManager::SpeedTime;
}

void CharacterMove::OnReset() {
    InitNowPos({0, 0});
}

void CharacterMove::InitNowPos(Cell cell) {
    IsMoving = false;
    MovePaths.clear();
    GetNode()->SetPosition(Vec2(cell));
    NowPos = NextPos = cell;
}

void CharacterMove::SetMovePath(std::span<const Cell> path) {
    MovePaths.assign(path.begin(), path.end());
    StartMove();
}

void CharacterMove::StartMove() {
    TakeNextCell();
    Turn();
    IsMoving = true;
}

MoveDirection CharacterMove::GetDirection() const {
    const Cell step = NextPos - NowPos;
    if (step.x == 0 && step.y != 0) return step.y > 0 ? MoveDirection::Up : MoveDirection::Down;
    if (step.y == 0 && step.x != 0) return step.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return NowDiection;
}

void CharacterMove::Dizz(float time) {
    IsActive = false;
    stun_.Add(time);
}

Cell CharacterMove::ChasePos() const {
    // A fighter that halted just after turning back stands more than a sword's length from the cell
    // it was heading for, but never that far from the one it came from.
    return IsMoving || c->IsWithin(Vec2(NextPos), 1) ? NextPos : NowPos;
}

void CharacterMove::OnUpdate() {
    const float seconds = Clock::Delta();
    if (stun_.Advance(seconds)) IsActive = true;
    if (!IsActive || !IsMoving) return;

    const Vec2 position = MoveTowards(c->Position(), Vec2(NextPos), seconds * static_cast<float>(Speed));
    GetNode()->SetPosition(position);
    if (position == Vec2(NextPos)) Arrive();
}

void CharacterMove::TakeNextCell() {
    NextPos = MovePaths.front();
    MovePaths.erase(MovePaths.begin());
}

void CharacterMove::Turn() {
    NowDiection = GetDirection();
    c->state->ProcessEvent(CharacterFSM::Event::Move);
}

void CharacterMove::Arrive() {
    NowPos = NextPos;
    const bool isEnd = MovePaths.empty();
    if (!isEnd) TakeNextCell();
    Turn();
    // Settled before the listeners hear of it, since they may answer with a new path.
    IsMoving = !isEnd;
    OnMoveStep.Emit(NowPos, isEnd);
}

}  // namespace twofold
