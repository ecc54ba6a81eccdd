#pragma once

#include <span>
#include <vector>

#include "battle/fighters/CharacterCom.h"
#include "battle/map/AStar.h"

namespace twofold {

class CharacterMove;

// A fighter's brain: it picks the nearest opponent, plans a path there after every step, and hands
// the opponent to the attack component once it is in reach.
class CharacterAi : public CharacterCom {
public:
    Cell MoveTargetPos{0, 0};
    // The opponent being chased.
    Ref<CharacterMove> MoveTarget;
    bool AutoFindAttackTarget = false;
    // Seconds between tries when there is no path, and between target searches.
    float FindPathInterval = 1;
    float FindTargetInterval = 0.2f;
    // The mode switches the brain on when the fight starts.
    bool IsActive = false;

    void Bind(Binder& bind) override;

    bool IsHero() const;
    void SetMoveTarget(CharacterMove* target);
    // Drops the opponent being chased and looks for the nearest one.
    void SearchAfresh();
    // Walks to a cell, ignoring opponents.
    void SetPos(Cell cell);
    void ReFindPath();
    void StopFindPath() { isFindingPath_ = false; }
    void AddMovePath(std::span<const Cell> path);
    void AddNotWalkablePos(Cell cell) { othersPos_.assign(1, cell); }

    void OnReset() override;
    void OnUpdate() override;

protected:
    void OnCreate() override;
    void OnDisable() override { StopFindPath(); }

private:
    void AutoFindTarget();
    void CloseIn();
    void OnStepDone();

    AStar aStar_;
    std::vector<Cell> othersPos_;
    float findTargetTime_ = 0;
    float retryTime_ = 0;
    bool isFindingPath_ = false;
};

}  // namespace twofold
