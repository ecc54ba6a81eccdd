#pragma once

#include "battle/modes/CampaignWave.h"
#include "battle/modes/GameInfoBase.h"
#include "client/core/ClientEvent.h"

namespace twofold {

// The idle campaign: three waves a map and a level a map, until a boss bars the way. The heroes
// cannot be hurt here, and every other mode returns to this one.
class GameInfoNormal : public GameInfoBase {
public:
    static constexpr int AllWaves = 3;
    // A map has been set up.
    static inline const ClientEvent MapChanged;

    // The fight-boss button stays hidden until the level has been cleared once.
    bool IsFirstEnterLevel = true;
    int NowWave = 0;

    void Init() override;
    void OnMapChanged(MapTile& nowMap) override;
    bool CanEndMap() const override;
    bool IsFightOver() const override { return IsNowMapClear(); }
    void OnMapEnd() override;
    std::optional<Cell> WaveAhead() const override { return wave_.Ahead(); }
    void OnGameExit() override;
    void InitHeros() override;
    void InitEnemies() override;
    void OnEnemyDied(Character& c) override;
    void OnUpdate() override;

    bool IsNowMapClear() const;

private:
    Cell WaveSpawn() const;
    // Sends the heroes on to the wave that is due.
    void OnWaveEnd() { wave_.MarchTo(WaveSpawn()); }
    void OnHeroInfoChanged();

    CampaignWave wave_{*this};
};

}  // namespace twofold
