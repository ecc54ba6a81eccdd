/*
 * Ends the running mode's map when a hero stands on the end marker. The triggers only keep heroes_
 * up to date, and OnUpdate asks again in each frame whether the map may end, so a hero who arrives
 * early need not step on it anew.
 */
#include "battle/map/MapPoint.h"

#include "battle/GameManager.h"
#include "battle/fighters/CharacterHealth.h"
#include "battle/map/MapManager.h"
#include "battle/modes/GameInfoBase.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"

namespace twofold {

TWOFOLD_COMPONENT(MapPoint);

void MapPoint::Bind(Binder& bind) {
    bind.Enum("PointType", PointType, {{"Start", MapPointType::Start}, {"End", MapPointType::End}});
}

void MapPoint::Cover(const Rect& area) {
    GetNode()->SetPosition(area.Center());
    GetComponent<Collider>()->SetSize(area.Size());
}

void MapPoint::OnTriggerEnter(Collider& other) {
    CharacterHealth* health = other.GetComponent<CharacterHealth>();
    if (PointType == MapPointType::End && health && health->IsHero()) heroes_.emplace_back(health);
}

void MapPoint::OnTriggerExit(Collider& other) {
    std::erase(heroes_, other.GetComponent<CharacterHealth>());
}

void MapPoint::OnUpdate() {
    if (heroes_.empty() || MapManager::Ins()->IsChanging()) return;
    GameInfoBase* game = GameManager::GameInfo;
    if (!game || !game->CanEndMap()) return;
    Log::Info(heroes_.front()->GetNode()->Name());
    // Switched off before the mode hears of it, so the map ends once; MapTile::ArmEndPoint
    // switches it on again.
    GetNode()->SetActive(false);
    game->OnMapEnd();
}

}  // namespace twofold
