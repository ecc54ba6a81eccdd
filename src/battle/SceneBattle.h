#pragma once

#include "client/ports/BattlePort.h"

namespace twofold {

// Answers the rules' requests from the battle scene, and as "no battle" while that is not loaded.
// The application puts one into its ClientSetup.
class SceneBattle : public BattlePort {
public:
    bool IsRunning() const override;
    GameMode Mode() const override;
    void CreateGame(GameMode mode) override;
    void Spawnhero(const std::shared_ptr<HeroInfo>& hero) override;
    float BossHPShare() const override;
    int SpeedTime() const override;
    void SetSpeedTime(int speedTime) override;
    void SpeedUp(int speedTime) override;
    int NormalGrade() const override;
    void AddDropGrade(int grade) override;
    void AddDoubleCoins(int doubleCoins) override;
};

}  // namespace twofold
