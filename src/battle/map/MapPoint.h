#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/physics/Collider.h"

namespace twofold {

class CharacterHealth;

enum class MapPointType { Start, End };

// Marks a map's start or end. A hero on the end marker ends the map as soon as the running mode
// allows it, and only then is the marker used up.
class MapPoint : public Component, public TriggerHandler {
public:
    MapPointType PointType = MapPointType::Start;

    void Bind(Binder& bind) override;
    // Lays the trigger over an area of the map.
    void Cover(const Rect& area);

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { heroes_.clear(); }

private:
    void OnUpdate() override;

    // Those who stand on it now.
    std::vector<Ref<CharacterHealth>> heroes_;
};

}  // namespace twofold
