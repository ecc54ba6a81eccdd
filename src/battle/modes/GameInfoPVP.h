#pragma once

#include "battle/modes/GameInfoDecisive.h"

namespace twofold {

// A ladder fight against computer-built copies of the player's heroes. Only its result dialogs
// lead back to the campaign.
class GameInfoPVP : public GameInfoDecisive {
public:
    void Init() override;
    void OnMapChanged(MapTile& nowMap) override;
    bool CanEndMap() const override { return false; }
    void OnGameExit() override;
    // The opponents are those of the match, whatever the arguments say.
    void SpawnEnemies(int enemyLevel, std::span<const int> enemiesID) override;
    void InitHeros() override;
    void InitEnemies() override;

private:
    void ReportResult(bool isWin) override;
};

}  // namespace twofold
