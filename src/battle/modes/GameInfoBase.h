#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "battle/GameTeam.h"
#include "battle/fighters/Character.h"
#include "battle/map/CameraArea.h"
#include "engine/core/Math.h"

namespace twofold {

class HeroInfo;
class MapTile;

// The rules of one battle: its two teams, their deaths and an optional time limit. GameManager owns
// the running one and makes a new one for every battle.
class GameInfoBase : public Object {
public:
    GameTeam MyTeam;
    GameTeam EnemyTeam;
    // Both sides in drawing order, which also settles ties in the search for a target.
    std::vector<Ref<Character>> AllCharacters;
    // Seconds left, counted down while IsLimitTime holds.
    float LimitTime = 0;
    bool IsLimitTime = false;
    bool IsUseRelive = false;
    bool IsGameEnd = false;

    virtual void Init();
    virtual void OnMapChanged(MapTile& /*nowMap*/) {}
    // Whether a hero who reaches the end marker now ends the map.
    virtual bool CanEndMap() const { return false; }
    // Whether nothing is left to fight here: the fight is decided, or the map's last wave has fallen.
    virtual bool IsFightOver() const { return IsGameEnd; }
    virtual void OnMapEnd() {}
    // Where the next wave will appear, while the heroes march to it.
    virtual std::optional<Cell> WaveAhead() const { return std::nullopt; }
    virtual void OnGameStart() {}
    virtual void OnGameEnd(bool isWin, bool isTimeUp);
    // Returns every fighter to the pool.
    virtual void OnGameExit();
    virtual void SpawnHeros(std::span<const std::shared_ptr<HeroInfo>> heroInfos);
    // Replaces the enemy team. The new enemies stay hidden until InitEnemies.
    virtual void SpawnEnemies(int enemyLevel, std::span<const int> enemiesID);
    virtual void InitHeros() {}
    virtual void InitEnemies() {}
    // The fight is lost with the last hero.
    virtual void OnHeroDied(Character& c);
    virtual void OnEnemyDied(Character& /*c*/) {}
    virtual void OnUpdate();
    // Brings the heroes back, once per fight.
    virtual void FightLoseRelive();

    void SetHeroToMapEndPos();

protected:
    static MapTile& NowMap();
    static const std::vector<std::shared_ptr<HeroInfo>>& Roster();

    // Lines the heroes up at the start, with the camera on the first.
    void PlaceHeros(const CameraArea& area);
    // Revives the enemies round a spawn cell, as strong as the level's row says.
    template <class LevelRow>
    void PlaceEnemies(Cell spawn, const LevelRow& row) {
        PlaceScaledEnemies(spawn, {row.AttackParam, row.ArmorParam, row.HPParam});
    }
    void AddEnemy(Character& enemy);

private:
    void PlaceScaledEnemies(Cell spawn, const LevelFactors& factors);
    void Dismiss(GameTeam& team);
};

}  // namespace twofold
