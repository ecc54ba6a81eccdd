/*
 * Builds the opposing team from the ladder module's hero records, then places both sides and
 * starts the clock when the map changes. The module also supplies the attribute rate and an
 * optional buff for the player's heroes, and it receives the result.
 */
#include "battle/modes/GameInfoPVP.h"

#include "battle/fighters/Fighter.h"
#include "battle/fighters/Hero.h"
#include "battle/hud/HUDBar.h"
#include "battle/map/MapManager.h"
#include "battle/map/MapTile.h"
#include "client/config/Defines.h"
#include "client/core/Client.h"
#include "client/game/HeroInfo.h"
#include "client/pvp/PVPModule.h"
#include "engine/scene/Node.h"

namespace twofold {
namespace {

constexpr float kTimeLimit = Defines::PVPTime;

PVPModule& Ladder() {
    return *Client::Ins()->PVP;
}

}  // namespace

void GameInfoPVP::Init() {
    GameInfoBase::Init();
    SpawnHeros(Roster());
    SpawnEnemies(0, {});
    // The overlay already shows the clock while the screen fades.
    LimitTime = kTimeLimit;
    MapManager::Ins()->ShowPVPMap();
}

void GameInfoPVP::SpawnEnemies(int /*enemyLevel*/, std::span<const int> /*enemiesID*/) {
    for (const auto& heroInfo : Ladder().AIHeros) {
        const Hero* rival = Hero::CreateHero(heroInfo);
        if (!rival) continue;
        rival->GetNode()->SetName(HUDBar::kRivalName);
        AddEnemy(rival->C());
    }
}

void GameInfoPVP::OnMapChanged(MapTile& /*nowMap*/) {
    InitHeros();
    InitEnemies();
    // Init filled in the seconds for display only; from here on they run down.
    StartClock(kTimeLimit);
}

void GameInfoPVP::InitHeros() {
    GameInfoDecisive::InitHeros();
    if (!Ladder().NowBuff) return;
    for (const auto& hero : MyTeam.Members) {
        hero->Buff = Ladder().NowBuff;
        // Comes after the buff is assigned, so that the buff is already in place when the hero is
        // revived.
        hero->health->Relive();
    }
}

void GameInfoPVP::InitEnemies() {
    const auto& rivals = EnemyTeam.Members;
    const auto& cells = NowMap().GetBornPosVertioal(NowMap().EnemyBornPos.front(), static_cast<int>(rivals.size()));
    const float rate = Ladder().AIAttrRate;
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        // Rival i takes its attributes from entry i, so both lists must run in the same order;
        // at() throws if there are too few entries.
        const HeroInfo& original = *Ladder().AITempInfos.at(i);
        // Cells are dealt from the back: of three rivals, the first gets cell 2 and the last gets
        // cell 0.
        rivals[i]->EnterFight(cells[rivals.size() - 1 - i]);
        // The rate multiplies the original record and not the rival's present values, so placing
        // the team again does not apply it twice.
        rivals[i]->SetAttr(original.NowAttr * rate, original.ExtraAttr * rate);
        // SetAttr scales MaxHP only; a rival that kept the HP of its own record would start above or below full.
        rivals[i]->health->SetHP(rivals[i]->health->MaxHP);
    }
}

void GameInfoPVP::ReportResult(bool isWin) {
    Ladder().GameEnd(isWin);
}

void GameInfoPVP::OnGameExit() {
    GameInfoBase::OnGameExit();
    // The buff belongs to one fight, so it is dropped on leaving.
    Ladder().ClearPVPBuff();
}

}  // namespace twofold
