#pragma once

#include "engine/core/Math.h"

namespace twofold {

// How a mode stretches and shifts the map's outline, inside which the camera stays.
struct CameraArea {
    static const CameraArea kCampaign;
    static const CameraArea kArena;

    Vec2 scale;
    Vec2 position;
};

inline constexpr CameraArea CameraArea::kCampaign{{1, 1}, {0, 0}};
inline constexpr CameraArea CameraArea::kArena{{1, 0.5f}, {0, 2.4f}};

}  // namespace twofold
