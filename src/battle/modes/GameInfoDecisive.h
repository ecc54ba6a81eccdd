#pragma once

#include "battle/modes/GameInfoBase.h"

namespace twofold {

// What the boss, dungeon and ladder modes share: a single fight, whose result is reported once.
class GameInfoDecisive : public GameInfoBase {
public:
    void OnGameEnd(bool isWin, bool isTimeUp) final;
    void InitHeros() override;
    // The fight is won with the last enemy.
    void OnEnemyDied(Character& c) override;
    bool CanEndMap() const override { return IsGameEnd; }
    // Returns to the campaign, once the fight is decided.
    void OnMapEnd() override;

protected:
    virtual void ReportResult(bool isWin) = 0;
    void StartClock(float seconds);
};

}  // namespace twofold
