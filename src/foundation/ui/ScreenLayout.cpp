/*
 * Works out the layout by arithmetic alone, without touching nodes. Fit scales the canvas so that
 * the design fits inside the screen, cuts the game area to the allowed shapes and gives the rest
 * to the bars. FitSafeArea then converts the safe area to units from the centre and clips it to
 * the game area.
 */
#include "foundation/ui/ScreenLayout.h"

#include <algorithm>
#include <glm/common.hpp>

namespace twofold {
namespace {

void FitSafeArea(const ScreenShape& shape, float unitsPerPixel, ScreenLayout& layout) {
    Vec2 low = shape.safeArea.min;
    if (!shape.bottomMargin) low.y = std::min(low.y, 0.0f);
    const Vec2 middle = shape.screen / 2.0f;
    low = glm::max((low - middle) * unitsPerPixel, -layout.gameSize / 2.0f);
    const Vec2 high = glm::min((shape.safeArea.max - middle) * unitsPerPixel, layout.gameSize / 2.0f);

    const Vec2 size = high - low;
    // No part of the safe area lies in the game area: scale 0 makes the child vanish, and the
    // division by it is skipped.
    if (size.x <= 0 || size.y <= 0) {
        layout.safeSize = shape.design;
        layout.safeScale = 0;
        return;
    }
    layout.safeCentre = (low + high) / 2.0f;
    // A safe area of 600 x 1500 for a design of 750 x 1000 gives scale 0.8 and size 750 x 1875,
    // which shows as 600 x 1500.
    layout.safeScale = std::min({1.0f, size.x / shape.design.x, size.y / shape.design.y});
    layout.safeSize = size / layout.safeScale;
}

}  // namespace

ScreenLayout ScreenLayout::Fit(const ScreenShape& shape) {
    const float ratio = shape.screen.y / shape.screen.x;
    const bool tallerThanDesign = shape.design.y / shape.design.x < ratio;
    const float unitsPerPixel = tallerThanDesign ? shape.design.x / shape.screen.x : shape.design.y / shape.screen.y;
    const Vec2 canvas = tallerThanDesign ? Vec2(shape.design.x, shape.screen.y * unitsPerPixel)
                                         : Vec2(shape.screen.x * unitsPerPixel, shape.design.y);

    ScreenLayout layout;
    layout.gameSize = canvas;
    if (tallerThanDesign && ratio >= shape.tallRatio) layout.gameSize.y = shape.tallRatio * shape.design.x;
    if (!tallerThanDesign && ratio < shape.wideRatio) layout.gameSize.x = shape.design.y / shape.wideRatio;
    // A design of 750 x 1000 on 1000 x 2500 pixels makes a canvas of 750 x 1875. With `tallRatio`
    // 2 the game area is 1500 high, and the bars of 187.5 round up to 188 to leave no gap.
    layout.bars = glm::ceil((canvas - layout.gameSize) / 2.0f);
    FitSafeArea(shape, unitsPerPixel, layout);
    return layout;
}

}  // namespace twofold
