#pragma once

#include "engine/core/Geometry.h"

namespace twofold {

// What ScreenFit is asked to fit. The screen and its safe area are in pixels, from the bottom left.
struct ScreenShape {
    Vec2 screen;
    Rect safeArea;
    Vec2 design;
    // Height over width of the tallest and of the widest game area allowed.
    float tallRatio = 0;
    float wideRatio = 0;
    bool bottomMargin = true;
};

// How a screen is shared out, in canvas units from its centre.
struct ScreenLayout {
    static ScreenLayout Fit(const ScreenShape& shape);

    Vec2 gameSize{};
    // The width of the side bars and the height of the top and bottom bars; 0 where there are none.
    Vec2 bars{};
    Vec2 safeCentre{};
    // Never less than the design size: a smaller safe area shows it shrunk by `safeScale`.
    Vec2 safeSize{};
    float safeScale = 1;
};

}  // namespace twofold
