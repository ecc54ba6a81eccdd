#pragma once

#include <span>
#include <vector>

#include "battle/fighters/CharacterCom.h"
#include "battle/fighters/MoveDirection.h"
#include "battle/fighters/Stun.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace twofold {

// Walks a fighter along a path, cell by cell.
class CharacterMove : public CharacterCom {
public:
    // The cells still to walk after NextPos, nearest first.
    std::vector<Cell> MovePaths;
    Cell NextPos{0, 0};
    // The last cell reached.
    Cell NowPos{0, 0};
    bool IsMoving = false;
    // In cells per second.
    int Speed = 0;
    MoveDirection NowDiection = MoveDirection::Up;
    // A cell was reached, and whether it was the path's last.
    Signal<Cell, bool> OnMoveStep;
    // False while stunned.
    bool IsActive = true;

    void InitNowPos(Cell cell);
    // Sets off along a path of at least one cell.
    void SetMovePath(std::span<const Cell> path);
    void StartMove();
    // Stops after the step under way.
    void StopMove() { MovePaths.clear(); }
    // Stops on the spot, also between two cells.
    void PauseMove() { IsMoving = false; }
    MoveDirection GetDirection() const;
    void Dizz(float time);
    // The cell to head for in order to get within reach of this fighter.
    Cell ChasePos() const;

    void OnApplyHeroInfo(const std::shared_ptr<HeroInfo>& heroInfo, bool applyIntensity) override;
    void OnReset() override;
    void OnUpdate() override;

protected:
    void OnDisable() override { stun_.Clear(); }

private:
    void TakeNextCell();
    void Turn();
    void Arrive();

    Stun stun_;
};

}  // namespace twofold
