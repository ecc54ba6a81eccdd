#pragma once

#include <memory>
#include <vector>

#include "client/game/GameEnums.h"
#include "client/ports/BattlePort.h"
#include "engine/async/Routine.h"
#include "foundation/util/Singleton.h"

namespace twofold {

class GameInfoBase;
class HeroInfo;
class Pool;
struct MapData;

// The controller of the battle scene. It owns the pools and the running mode, keeps the boosts'
// factors, and sorts the fighters into their drawing order.
class GameManager : public Singleton<GameManager> {
public:
    static inline const ClientEvent& EventFightBossWin = BattlePort::EventFightBossWin;
    static inline const ClientEvent& EventFightBossLose = BattlePort::EventFightBossLose;

    // The boosts: battle speed, lowest grade of a boss's drops, and the factor on kill gold. They
    // return to these values with the scene's end.
    static inline int SpeedTime = 1;
    static inline int NormalGrade = 0;
    static inline int DoubleCoins = 1;
    // The running mode, or null. Read it anew after every wait.
    static inline GameInfoBase* GameInfo = nullptr;

    GameMode Mode = GameMode::Normal;
    Ref<Pool> HerosPool;
    Ref<Pool> SkillsPool;
    Ref<Pool> HUDPool;
    Ref<Pool> EffectPool;
    Ref<Pool> UIPool;
    // Only the scene sets this; the campaign counts its waves itself.
    int NowWave = 0;

    GameManager();
    ~GameManager() override;
    void Bind(Binder& bind) override;

    int NowMapLevel() const;
    void SetNowMapLevel(int mapID);
    const MapData& NowMapData() const;
    int AllWaves() const;
    bool IsNowMapClear() const;

    // Ends the running mode and starts another.
    void CreateGame(GameMode gameMode);
    // Lets a new roster hero join the running fight beside the last one.
    void Spawnhero(const std::shared_ptr<HeroInfo>& heroInfo);
    // Returns every skill object in play to its pool.
    void EndSkills();

    // For the screens. A request that comes at the wrong moment, such as a second tap, does nothing.
    void FightBoss();
    void EnterPVP();
    void SetHeroToMapEndPos();
    void FightBossLoseEnd();
    void FightBossLoseRelive();

    void SpeedUp(int speedTime);
    void AddDropGrade(int grade) { NormalGrade = grade; }
    void AddDoubleCoins(int doubleCoins) { DoubleCoins = doubleCoins; }

    void OnUpdate() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static constexpr float kSortInterval = 0.1f;

    static Routine SaveTimersSoon();
    static bool IsFightLost();
    static void OnHeroInfoChanged();
    static void SortFighters();

    std::unique_ptr<GameInfoBase> running_;
    // A mode usually ends from inside one of its own methods, so it is kept until the next frame.
    std::vector<std::unique_ptr<GameInfoBase>> ended_;
    float updateInterval_ = kSortInterval;
};

}  // namespace twofold
