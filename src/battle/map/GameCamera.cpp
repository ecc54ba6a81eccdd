#include "battle/map/GameCamera.h"

#include <algorithm>
#include <glm/common.hpp>

#include "battle/BoardPort.h"
#include "battle/GameManager.h"
#include "battle/fighters/CharacterFigure.h"
#include "battle/fighters/CharacterHealth.h"
#include "battle/map/MapManager.h"
#include "battle/map/MapTile.h"
#include "battle/modes/GameInfoBase.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/Binder.h"

namespace twofold {

TWOFOLD_COMPONENT(GameCamera);

void GameCamera::Bind(Binder& bind) {
    bind.Field("follow", follow_);
    bind.Field("focus", focus_);
    bind.Required("reach", reach_);
    bind.Field("marchShift", marchShift_);
    bind.Field("noPageShift", noPageShift_);
}

void GameCamera::OnCreate() {
    Singleton::OnCreate();
    camera_ = GetNode()->GetComponent<Camera>();
    MapManager::Ins()->OnMapChanged.Connect(this, &GameCamera::OnMapChanged);
}

void GameCamera::OnMapChanged() {
    isHeld_ = false;
    leader_ = nullptr;
    follow_->SetTarget(nullptr);
}

void GameCamera::HoldUntilNextMap() {
    OnMapChanged();
    isHeld_ = true;
}

void GameCamera::SetCameraArea(const Rect& bounds) {
    follow_->SetConfiner(bounds);
}

void GameCamera::Follow(Character& leader, const CameraArea& area) {
    if (isHeld_) return;
    const Rect& outline = MapManager::Ins()->NowMap->Outline;
    SetCameraArea({outline.min * area.scale + area.position, outline.max * area.scale + area.position});
    leader_ = &leader;
    Frame();
    follow_->SetTarget(focus_);
    follow_->JumpToTarget();
}

void GameCamera::OnUpdate() {
    if (!leader_ || !GameManager::GameInfo) return;
    if (!leader_->health->IsAlive()) {
        const auto& team = GameManager::GameInfo->MyTeam.Members;
        const auto next = std::ranges::find_if(team, [](const Character* hero) { return hero->health->IsAlive(); });
        if (next == team.end()) return;
        leader_ = *next;
    }
    Frame();
}

void GameCamera::Frame() {
    const Vec2 lead = leader_->figure->Spot();
    Rect fight{lead, lead};
    bool isFoeNear = false;
    for (const Character* fighter : GameManager::GameInfo->AllCharacters) {
        if (!fighter->health->IsAlive() || !fighter->IsWithin(lead, reach_)) continue;
        const Vec2 spot = fighter->figure->Spot();
        fight = {glm::min(fight.min, spot), glm::max(fight.max, spot)};
        isFoeNear |= fighter->MyTeam != leader_->MyTeam;
    }
    Vec2 focus = fight.Center();
    if (!isFoeNear) focus += marchShift_;
    const BoardPort& board = *BoardPort::Ins();
    if (const auto field = board.OpenField()) {
        // The camera shows the followed point at its focus; the middle of the fight belongs in that of the field.
        const Vec2 fieldMiddle = (field->Center() - Screen::Size() * 0.5f) / camera_->PixelsPerUnit();
        focus += camera_->Focus() - fieldMiddle;
    } else if (!board.IsPageOpen()) {
        focus += noPageShift_;
    }
    focus_->SetPosition(focus);
}

}  // namespace twofold
