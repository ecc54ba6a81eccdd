#include "battle/map/GameCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "battle/BoardPort.h"
#include "battle/GameManager.h"
#include "battle/fighters/CharacterFigure.h"
#include "battle/fighters/CharacterHealth.h"
#include "battle/map/MapManager.h"
#include "battle/map/MapTile.h"
#include "battle/modes/GameInfoBase.h"
#include "engine/core/Clock.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

// A wave appears on its spawn cell and the cells round it.
constexpr float kWaveSpread = 1;
// What the frame keeps clear round the fighters' feet, for their figures and bars.
constexpr Vec2 kFigureRoom{1.2f, 1.6f};
// How far the camera draws back to hold a fight that the open part of the map cannot, and how fast.
constexpr float kMostZoom = 1.35f;
constexpr float kZoomOutSeconds = 0.3f;
constexpr float kZoomInSeconds = 1.2f;

// Stretches the frame toward the cells where a wave is about to appear, as far as `room` holds the team too.
Rect LeadToward(const Rect& fight, Vec2 wave, Vec2 room) {
    const Rect block = Rect::Around(wave, Vec2(2 * kWaveSpread));
    Rect lead{glm::min(fight.min, block.min), glm::max(fight.max, block.max)};
    for (int axis = 0; axis < 2; ++axis) {
        if (lead.max[axis] - lead.min[axis] <= room[axis]) continue;
        if (block.Center()[axis] > fight.Center()[axis]) {
            lead.max[axis] = std::max(fight.max[axis], lead.min[axis] + room[axis]);
        } else {
            lead.min[axis] = std::min(fight.min[axis], lead.max[axis] - room[axis]);
        }
    }
    return lead;
}

}  // namespace

TWOFOLD_COMPONENT(GameCamera);

void GameCamera::Bind(Binder& bind) {
    bind.Field("follow", follow_);
    bind.Field("focus", focus_);
    bind.Required("reach", reach_);
    bind.Field("leadFrom", leadFrom_);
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
    SetZoom(zoomGoal_);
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
    const float seconds = zoomGoal_ > zoom_ ? kZoomOutSeconds : kZoomInSeconds;
    SetZoom(zoom_ + (zoomGoal_ - zoom_) * (1 - std::exp(-Clock::Delta() / seconds)));
}

void GameCamera::SetZoom(float zoom) {
    zoom_ = zoom;
    camera_->SetZoom(zoom);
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
    const BoardPort& board = *BoardPort::Ins();
    const auto field = board.OpenField();
    const auto wave = GameManager::GameInfo->WaveAhead();
    // Nearing a wave, the frame takes in where it will appear, so that it does not appear beyond the open part of the
    // map, under the buttons round it.
    const bool isLeading =
        !isFoeNear && wave && Length(Vec2(*wave) - glm::clamp(Vec2(*wave), fight.min, fight.max)) <= leadFrom_;
    // The open part of the map as it is seen without drawing back.
    const Vec2 open = field ? field->Size() / camera_->PixelsPerUnit() / zoom_ : camera_->View();
    if (isLeading) fight = LeadToward(fight, Vec2(*wave), glm::max(open * kMostZoom - kFigureRoom, fight.Size()));
    const Vec2 needed = (fight.Size() + kFigureRoom) / open;
    zoomGoal_ = std::clamp(std::max(needed.x, needed.y), 1.0f, kMostZoom);
    Vec2 focus = fight.Center();
    if (!isFoeNear && !isLeading) focus += marchShift_;
    if (field) {
        // The camera shows the followed point at its focus; the middle of the fight belongs in that of the field.
        const Vec2 fieldMiddle = (field->Center() - Screen::Size() * 0.5f) / camera_->PixelsPerUnit();
        focus += camera_->Focus() - fieldMiddle;
    } else if (!board.IsPageOpen()) {
        focus += noPageShift_;
    }
    focus_->SetPosition(focus);
}

}  // namespace twofold
