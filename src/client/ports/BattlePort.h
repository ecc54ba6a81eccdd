#pragma once

#include <memory>

#include "client/core/ClientEvent.h"
#include "client/game/GameEnums.h"

namespace twofold {

class HeroInfo;

// What the rules ask of the battle. These defaults are the answers while there is no battle.
class BattlePort {
public:
    // Raised by the battle after a boss fight. A win carries the map's level, an int.
    static inline const ClientEvent EventFightBossWin;
    static inline const ClientEvent EventFightBossLose;

    virtual ~BattlePort() = default;

    // Whether the battle scene is there.
    virtual bool IsRunning() const { return false; }
    virtual GameMode Mode() const { return GameMode::Normal; }
    virtual void CreateGame(GameMode /*mode*/) {}

    // Adds a new roster hero to the running fight.
    virtual void Spawnhero(const std::shared_ptr<HeroInfo>& /*hero*/) {}
    // The share of its health, 0 to 1, that the first enemy has left.
    virtual float BossHPShare() const { return 1; }

    virtual int SpeedTime() const { return 1; }
    // Only changes the factor, whereas SpeedUp also applies it to the fighters and announces it.
    virtual void SetSpeedTime(int /*speedTime*/) {}
    virtual void SpeedUp(int /*speedTime*/) {}
    // The lowest grade of a boss's ordinary drops.
    virtual int NormalGrade() const { return 0; }
    virtual void AddDropGrade(int /*grade*/) {}
    virtual void AddDoubleCoins(int /*doubleCoins*/) {}
};

}  // namespace twofold
