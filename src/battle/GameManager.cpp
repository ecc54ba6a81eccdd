/*
 * Runs the battle scene by holding one mode at a time and passing frames, screen requests and
 * boosts on to it. Modes change in CreateGame: the old one is told to exit and is kept until the
 * next OnUpdate, and the new one becomes GameInfo before its Init runs. At a fixed interval the
 * running mode's fighters are sorted, which settles their drawing order, and then spread out.
 * GameInfo and the boosts are static, so they outlive the scene unless OnDestroy sets them back.
 */
#include "battle/GameManager.h"

#include <algorithm>

#include "battle/BoardPort.h"
#include "battle/fighters/Crowd.h"
#include "battle/fighters/Enemy.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/Hero.h"
#include "battle/map/GameCamera.h"
#include "battle/map/MapManager.h"
#include "battle/map/MapTile.h"
#include "battle/modes/GameInfoBoss.h"
#include "battle/modes/GameInfoNormal.h"
#include "battle/modes/GameInfoPVE.h"
#include "battle/modes/GameInfoPVP.h"
#include "client/core/Client.h"
#include "client/core/Utility.h"
#include "client/game/GameModule.h"
#include "client/pvp/PVPModule.h"
#include "client/tasks/TaskModule.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "foundation/util/Pool.h"

namespace twofold {
namespace {

// The scene's own save of the running timers comes this long (scaled time) after its first frame.
constexpr float kFirstSaveDelay = 1;

Pool* MakePool(std::string name) {
    return Node::Create(std::move(name))->AddComponent<Pool>();
}

std::unique_ptr<GameInfoBase> MakeMode(GameMode mode) {
    switch (mode) {
        case GameMode::Normal: return std::make_unique<GameInfoNormal>();
        case GameMode::Boss: return std::make_unique<GameInfoBoss>();
        case GameMode::Pvp: return std::make_unique<GameInfoPVP>();
        case GameMode::Pve: return std::make_unique<GameInfoPVE>();
    }
    // Only a value outside the enum gets here. CreateGame then leaves Mode as it was and GameInfo
    // null.
    return nullptr;
}

// The fighter furthest up and to the right is drawn first, and the dead last.
bool IsDrawnBefore(const Ref<Character>& a, const Ref<Character>& b) {
    // Testing `a` first makes two dead fighters equal, which the sort needs for a consistent
    // order. Among the living the larger sum wins: (3, 4) with 7 comes before (2, 4) with 6.
    if (!a->health->IsAlive()) return false;
    if (!b->health->IsAlive()) return true;
    const Vec2 first = a->Position(), second = b->Position();
    return first.x + first.y > second.x + second.y;
}

}  // namespace

TWOFOLD_COMPONENT(GameManager);

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Bind(Binder& bind) {
    bind.Field("NowWave", NowWave);
}

void GameManager::OnCreate() {
    Log::SetEnabled(false);
    Singleton::OnCreate();
    HerosPool = MakePool("HeroPool");
    SkillsPool = MakePool("SkillsPool");
    HUDPool = MakePool("HUDPool");
    EffectPool = MakePool("EffectPool");
    UIPool = MakePool("UIPool");
    // Comes after the pools, because the mode's Init runs inside this call and may already need
    // them.
    CreateGame(GameMode::Normal);
    Client::Ins()->Task->RefreshMainTasks();
    BoardPort::Ins()->RefreshTasks();
}

void GameManager::OnStart() {
    GameModule::HeroInfoChanged.Register(this, &OnHeroInfoChanged);
    Client::Ins()->Game->RestoreBoosts();
    Client::Ins()->Game->RestoreRecoverTime();
    StartFreeTask(SaveTimersSoon());
}

// Once per scene start, through the same road as the frame driver's save once a second.
Routine GameManager::SaveTimersSoon() {
    co_await EndOfFrame();
    co_await Seconds(kFirstSaveDelay);
    // The client may have gone during the wait.
    if (Client::Ins()) Utility::SaveRunningTimers();
}

void GameManager::OnDestroy() {
    // Cleared first, so that whatever the rest of the teardown sets off finds no running mode.
    // running_ still owns the object until the manager itself is destroyed.
    GameInfo = nullptr;
    Hero::HeroList.clear();
    Enemy::Clear();
    EventFightBossWin.RemoveAll();
    EventFightBossLose.RemoveAll();
    for (const auto& pool : {HerosPool, EffectPool, SkillsPool, HUDPool}) {
        if (pool) pool->Clean(true);
    }
    SpeedTime = 1;
    NormalGrade = 0;
    DoubleCoins = 1;
    Singleton::OnDestroy();
}

void GameManager::OnUpdate() {
    // Frees the modes that ended since the last frame, before any code of the current mode runs in
    // this one.
    ended_.clear();
    if (GameInfo) GameInfo->OnUpdate();
    // GameInfo is tested again because the mode's own OnUpdate may have changed it through
    // CreateGame.
    if (!GameInfo || GameInfo->AllCharacters.empty()) return;
    updateInterval_ -= Clock::Delta();
    if (updateInterval_ > 0) return;
    updateInterval_ = kSortInterval;
    SortFighters();
}

void GameManager::SortFighters() {
    auto& fighters = GameInfo->AllCharacters;
    // An insertion sort: stable, without a buffer, and quick on a list that is nearly in order.
    for (auto next = fighters.begin(); next != fighters.end(); ++next) {
        // Everything before `next` is sorted already. upper_bound finds the first fighter there
        // that belongs after this one, and the rotation moves this one in front of it: with sums
        // 7, 5 and then 6, it finds the 5 and leaves 7, 6, 5. Equal fighters keep their order, so
        // they do not flicker past each other.
        std::rotate(std::upper_bound(fighters.begin(), next, *next, IsDrawnBefore), next, next + 1);
    }
    int index = 0;
    for (const auto& fighter : fighters) fighter->SetSpriteOrderIndex(index++);
    SpreadCrowd(fighters, GameInfo->MyTeam, MapManager::Ins()->NowMap->Grid());
}

int GameManager::NowMapLevel() const {
    return Client::Ins()->Game->NowMapLevel();
}

void GameManager::SetNowMapLevel(int mapID) {
    Client::Ins()->Game->SetNowMapLevel(mapID);
}

const MapData& GameManager::NowMapData() const {
    return *Client::Ins()->Game->NowMapData();
}

int GameManager::AllWaves() const {
    return Mode == GameMode::Normal ? GameInfoNormal::AllWaves : 1;
}

bool GameManager::IsNowMapClear() const {
    // With no enemies at all this part is true, so the wave number alone then decides.
    return NowWave >= AllWaves() &&
           std::ranges::none_of(Enemy::Enemies, [](const Ref<Enemy>& enemy) { return enemy->C().health->IsAlive(); });
}

void GameManager::CreateGame(GameMode gameMode) {
    if (GameInfo) {
        GameCamera::Ins()->HoldUntilNextMap();
        GameInfo->OnGameExit();
        // The caller may be a method of this very mode, so destroying it here would pull the
        // object from under running code.
        ended_.push_back(std::move(running_));
    }
    running_ = MakeMode(gameMode);
    // Set together with Mode before Init, so that code called from Init already sees the new mode.
    GameInfo = running_.get();
    if (!GameInfo) return;
    Mode = gameMode;
    GameInfo->Init();
}

void GameManager::Spawnhero(const std::shared_ptr<HeroInfo>& heroInfo) {
    if (!GameInfo || GameInfo->MyTeam.Members.empty()) return;
    // Taken before the spawn, after which back() may be the newcomer. It refers to the fighter and
    // not to the list's element, so it stays valid when the list grows.
    const Character& last = *GameInfo->MyTeam.Members.back();
    GameInfo->SpawnHeros({&heroInfo, 1});
    for (const auto& member : GameInfo->MyTeam.Members) {
        if (member->HeroInfo == heroInfo) member->EnterFight(last.move->NowPos);
        // Unless the last hero is already attacking, the living members all turn to its target.
        // For that hero itself nothing changes, since SetMoveTarget ignores a target it already
        // has, and it ignores null as well.
        if (!last.attack->IsAttacking() && member->health->IsAlive()) member->ai->SetMoveTarget(last.ai->MoveTarget);
    }
}

void GameManager::EndSkills() {
    // Walks a copy of the child list, so that a Despawn that changes the children cannot upset the
    // loop.
    for (Node* skill : std::vector(SkillsPool->GetNode()->Children())) {
        if (skill->IsActive()) SkillsPool->Despawn(skill);
    }
}

void GameManager::FightBoss() {
    if (Mode == GameMode::Normal) CreateGame(GameMode::Boss);
}

void GameManager::EnterPVP() {
    // The match is prepared first, because CreateGame runs the new mode's Init at once.
    Client::Ins()->PVP->InitMatch();
    CreateGame(GameMode::Pvp);
}

void GameManager::SetHeroToMapEndPos() {
    if (GameInfo && GameInfo->IsGameEnd) GameInfo->SetHeroToMapEndPos();
}

bool GameManager::IsFightLost() {
    // A fight that has ended with an enemy still standing counts as lost.
    return GameInfo && GameInfo->IsGameEnd && GameInfo->EnemyTeam.IsAnyAlive();
}

void GameManager::FightBossLoseEnd() {
    if (Mode != GameMode::Boss || !IsFightLost()) return;
    // Steps back before the campaign starts, so that its Init finds the lower level: a loss on 20
    // resumes on 19. Afterwards Mode is Normal, so a repeated call stops at the check above.
    SetNowMapLevel(NowMapLevel() - 1);
    CreateGame(GameMode::Normal);
}

void GameManager::FightBossLoseRelive() {
    if (IsFightLost()) GameInfo->FightLoseRelive();
}

void GameManager::SpeedUp(int speedTime) {
    // Set before the loop, so that the components see the new speed while the attributes are
    // applied again.
    SpeedTime = speedTime;
    if (GameInfo) {
        for (const auto& fighter : GameInfo->AllCharacters) fighter->ApplyAttr(fighter->HeroInfo, true);
    }
    GameModule::SpeedUp.Trigger();
}

void GameManager::OnHeroInfoChanged() {
    for (const auto& hero : Hero::HeroList) hero->OnHeroAttrChange(true);
}

}  // namespace twofold
