#pragma once

#include "battle/modes/CampaignWave.h"
#include "battle/modes/GameInfoDecisive.h"

namespace twofold {

// The fight with the boss that bars the campaign. The current level is the boss's own until it is
// beaten or given up, so a win after a relive moves on like any other.
class GameInfoBoss : public GameInfoDecisive {
public:
    void Init() override;
    void OnMapChanged(MapTile& nowMap) override;
    void OnGameExit() override;
    std::optional<Cell> WaveAhead() const override { return wave_.Ahead(); }
    void InitEnemies() override;
    void OnEnemyDied(Character& c) override;
    void OnUpdate() override;

private:
    void ReportResult(bool isWin) override;

    CampaignWave wave_{*this};
};

}  // namespace twofold
