/*
 * Holds what the battle modes share: it creates both teams, places them on the map and reacts to
 * deaths and the time limit. A fighter made by SpawnHeros or SpawnEnemies joins its team and
 * AllCharacters, and gets its place in the fight later from PlaceHeros or PlaceScaledEnemies.
 * Dismiss takes a whole team out again. Signals are connected with the mode as owner, and
 * OnGameExit disconnects them by the same key.
 */
#include "battle/modes/GameInfoBase.h"

#include "battle/GameManager.h"
#include "battle/fighters/Enemy.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/Hero.h"
#include "battle/map/GameCamera.h"
#include "battle/map/MapManager.h"
#include "battle/map/MapTile.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/game/HeroInfo.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace twofold {

MapTile& GameInfoBase::NowMap() {
    return *MapManager::Ins()->NowMap;
}

const std::vector<std::shared_ptr<HeroInfo>>& GameInfoBase::Roster() {
    return Client::Ins()->Game->HeroInfos;
}

void GameInfoBase::Init() {
    MapManager::Ins()->OnMapChanged.Connect(this, [this](MapTile& nowMap) { OnMapChanged(nowMap); });
}

void GameInfoBase::OnGameEnd(bool /*isWin*/, bool /*isTimeUp*/) {
    IsLimitTime = false;
}

void GameInfoBase::OnGameExit() {
    Hero::HeroList.clear();
    Enemy::Clear();
    Dismiss(MyTeam);
    Dismiss(EnemyTeam);
    if (MapManager* maps = MapManager::Ins()) maps->OnMapChanged.Disconnect(this);
}

void GameInfoBase::Dismiss(GameTeam& team) {
    // These fighters are about to be used again, and nothing aimed at them may follow them there.
    GameManager::Ins()->EndSkills();
    // The fighters are reused, so a death in a later fight must not reach this mode.
    for (const auto& member : team.Members) member->health->OnDeath.Disconnect(this);
    // The team is asked who belongs to it, so this has to come before ClearTeam empties it.
    std::erase_if(AllCharacters, [&](const Ref<Character>& fighter) { return team.IsTeammate(*fighter); });
    team.ClearTeam();
}

void GameInfoBase::SpawnHeros(std::span<const std::shared_ptr<HeroInfo>> heroInfos) {
    for (const auto& heroInfo : heroInfos) {
        const Hero* hero = Hero::CreateHero(heroInfo);
        if (!hero) continue;
        hero->C().health->OnDeath.Connect(this, [this](Character& c) { OnHeroDied(c); });
        MyTeam.AddMember(hero->C());
        AllCharacters.emplace_back(&hero->C());
    }
}

void GameInfoBase::SpawnEnemies(int enemyLevel, std::span<const int> enemiesID) {
    // The old enemies leave the team and lose their death handlers before Enemy::Clear runs.
    Dismiss(EnemyTeam);
    Enemy::Clear();
    for (int id : enemiesID) {
        const HeroData& data = Client::Ins()->Game->HeroDatas.At(id);
        const Enemy* enemy = Enemy::CreateEnemy(std::make_shared<HeroInfo>(enemyLevel, &data));
        if (!enemy) continue;
        AddEnemy(enemy->C());
        enemy->C().move->InitNowPos(NowMap().EnemyBornPos.front());
        enemy->GetNode()->SetActive(false);
    }
}

void GameInfoBase::AddEnemy(Character& enemy) {
    enemy.health->OnDeath.Connect(this, [this](Character& c) { OnEnemyDied(c); });
    EnemyTeam.AddMember(enemy);
    AllCharacters.emplace_back(&enemy);
}

void GameInfoBase::PlaceHeros(const CameraArea& area) {
    const auto& heroes = MyTeam.Members;
    if (heroes.empty()) return;
    // The first hero stands on the start itself and each further one a cell lower, so with the
    // start at (4, 7) the third is at (4, 5).
    const auto& cells = NowMap().GetBornPosVertioal(NowMap().StartPos, static_cast<int>(heroes.size()));
    for (std::size_t i = 0; i < heroes.size(); ++i) heroes[i]->EnterFight(cells[i]);
    GameCamera::Ins()->Follow(*heroes.front(), area);
}

void GameInfoBase::PlaceScaledEnemies(Cell spawn, const LevelFactors& factors) {
    const auto& enemies = EnemyTeam.Members;
    // GetBornPos may give more cells than there are enemies but never fewer, so cells[i] stays in
    // range.
    const auto& cells = NowMap().GetBornPos(spawn, static_cast<int>(enemies.size()));
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        enemies[i]->Factors = factors;
        enemies[i]->health->Relive();
        enemies[i]->EnterFight(cells[i]);
    }
}

void GameInfoBase::OnHeroDied(Character& /*c*/) {
    if (!MyTeam.IsAnyAlive()) OnGameEnd(false, false);
}

void GameInfoBase::OnUpdate() {
    // Once LimitTime has run out it stays at or below zero, so the time-up below is not repeated
    // until a new limit is set.
    if (!IsLimitTime || LimitTime <= 0) return;
    LimitTime -= Clock::Delta();
    if (LimitTime > 0) return;
    // A copy, because whoever hears of the last death may already leave the fight.
    for (const auto& hero : std::vector(MyTeam.Members)) hero->health->DoDeath();
    OnGameEnd(false, true);
}

void GameInfoBase::FightLoseRelive() {
    // A second call does nothing while IsUseRelive is set. The heroes are set up again through
    // InitHeros, whereas the enemies stay as they are and only search afresh.
    if (IsUseRelive) return;
    IsUseRelive = true;
    IsGameEnd = false;
    InitHeros();
    for (const auto& enemy : EnemyTeam.Members) enemy->ai->SearchAfresh();
}

void GameInfoBase::SetHeroToMapEndPos() {
    for (const auto& hero : MyTeam.Members) {
        // The whole team is revived, fallen heroes included, before it is sent to the end cell.
        hero->health->Relive();
        hero->ai->SetPos(NowMap().EndPos);
    }
}

}  // namespace twofold
