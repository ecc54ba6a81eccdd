#pragma once

#include "battle/modes/GameInfoDecisive.h"

namespace twofold {

// A dungeon level: one boss against the clock. The boss keeps its wounds from try to try.
class GameInfoPVE : public GameInfoDecisive {
public:
    void Init() override;
    void OnMapChanged(MapTile& nowMap) override;
    void OnGameExit() override;
    void InitEnemies() override;
    // As often as the player likes, each time with a full clock.
    void FightLoseRelive() override;

private:
    void ReportResult(bool isWin) override;
};

}  // namespace twofold
