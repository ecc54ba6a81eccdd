#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace twofold {

class Character;
class GameInfoBase;

// What the campaign's normal and boss levels do alike with a wave: march the heroes to it, let it
// loose when they come near, and pay for its dead. Owned by the mode, so there is one march at a
// time and none outlives the mode.
class CampaignWave {
public:
    explicit CampaignWave(GameInfoBase& mode) : mode_(mode) {}

    // Replaces the march under way, if any.
    void MarchTo(Cell spawn);
    void Update();
    static void PayForKill(const Character& enemy);
    // The spawn of the march under way.
    const std::optional<Cell>& Ahead() const { return spawn_; }

private:
    bool CanSpawnEnemy() const;
    void Check();

    GameInfoBase& mode_;
    std::optional<Cell> spawn_;
    float untilCheck_ = 0;
};

}  // namespace twofold
