/*
 * Passes the client's battle requests on to the GameManager of the loaded scene. Without one,
 * commands do nothing and queries return a default or the static boosts, which can be read at any
 * time.
 */
#include "battle/SceneBattle.h"

#include "battle/GameManager.h"
#include "battle/fighters/CharacterHealth.h"
#include "battle/modes/GameInfoBase.h"

namespace twofold {

bool SceneBattle::IsRunning() const {
    return GameManager::Ins() != nullptr;
}

GameMode SceneBattle::Mode() const {
    return IsRunning() ? GameManager::Ins()->Mode : GameMode::Normal;
}

void SceneBattle::CreateGame(GameMode mode) {
    if (IsRunning()) GameManager::Ins()->CreateGame(mode);
}

void SceneBattle::Spawnhero(const std::shared_ptr<HeroInfo>& hero) {
    if (IsRunning()) GameManager::Ins()->Spawnhero(hero);
}

float SceneBattle::BossHPShare() const {
    const GameInfoBase* game = GameManager::GameInfo;
    // Reports the first enemy's health, and a full share of 1 when there is no mode or no enemy,
    // so the caller never divides or indexes on an empty team.
    return game && !game->EnemyTeam.Members.empty() ? game->EnemyTeam.Members.front()->health->Share() : 1;
}

int SceneBattle::SpeedTime() const {
    return GameManager::SpeedTime;
}

void SceneBattle::SetSpeedTime(int speedTime) {
    // Only stores the factor, whereas SpeedUp also applies the attributes of the fighters on the
    // field again and triggers the event.
    if (IsRunning()) GameManager::SpeedTime = speedTime;
}

void SceneBattle::SpeedUp(int speedTime) {
    if (IsRunning()) GameManager::Ins()->SpeedUp(speedTime);
}

int SceneBattle::NormalGrade() const {
    return GameManager::NormalGrade;
}

void SceneBattle::AddDropGrade(int grade) {
    if (IsRunning()) GameManager::Ins()->AddDropGrade(grade);
}

void SceneBattle::AddDoubleCoins(int doubleCoins) {
    if (IsRunning()) GameManager::Ins()->AddDoubleCoins(doubleCoins);
}

}  // namespace twofold
