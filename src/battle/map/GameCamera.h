#pragma once

#include "battle/map/CameraArea.h"
#include "engine/core/Geometry.h"
#include "foundation/util/Singleton.h"

namespace twofold {

class Camera;
class Character;
class FollowCamera;
class MapTile;

// The battle's camera. It follows the leading hero inside the map's outline, and frames the fight
// round that hero so that archers behind and enemies ahead stay in view.
class GameCamera : public Singleton<GameCamera> {
public:
    void Bind(Binder& bind) override;

    void Follow(Character& leader, const CameraArea& area);
    // Stands still while the screen fades, during which a new mode moves its fighters about.
    void HoldUntilNextMap();
    void SetCameraArea(const Rect& bounds);

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void OnMapChanged();
    void Frame();
    void SetZoom(float zoom);

    Ref<Camera> camera_;
    Ref<FollowCamera> follow_;
    // The middle of the fight, which is what the camera moves after.
    Ref<Node> focus_;
    // Fighters further than this from the leader are left out of the frame.
    float reach_ = 0;
    // How near the fight comes to the next wave's spawn before the frame turns to it.
    float leadFrom_ = 0;
    // Where it looks, from the middle of the fight: ahead while no foe is near, and, where the screens tell no open
    // part of the map, up while no page is open.
    Vec2 marchShift_{};
    Vec2 noPageShift_{};
    Ref<Character> leader_;
    bool isHeld_ = false;
    // The camera's own view, and how far it is drawn back from that now and where it is going, to hold the whole fight
    // in the open part of the map.
    float zoom_ = 1;
    float zoomGoal_ = 1;
};

}  // namespace twofold
