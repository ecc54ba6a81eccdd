/*
 * Lists what a player could read or touch, in the order in which the graphics are collected, and
 * finds the pixel at which to tap a node.
 */
#include "drive/ScreenSurvey.h"

#include <stdexcept>

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicOrder.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace twofold {

std::vector<SurveyedNode> SurveyScreen() {
    std::vector<PlacedGraphic> graphics;
    CollectGraphics(graphics);

    std::vector<SurveyedNode> survey;
    for (const PlacedGraphic& placed : graphics) {
        const Rect rect = placed.ScreenRect();
        // The clip is cut to the screen first, so a graphic scrolled out of its mask is left out
        // even when it lies within the screen.
        if (!rect.Overlaps(placed.clip.Intersection({{}, Screen::Size()}))) continue;
        Node* node = placed.graphic->GetNode();
        // A node with several graphics in a row is listed once, with the rectangle of the first.
        if (!survey.empty() && survey.back().node == node) continue;

        const Text* label = node->GetComponent<Text>();
        // Fully transparent text counts as not shown, but its node is still listed if it takes
        // touches.
        const bool showsText = label && label->IsLive() && !label->GetText().empty() && placed.alpha > 0;
        const bool takesTouches = TakesTouches(*node);
        if (!showsText && !takesTouches) continue;
        survey.push_back({.node = node,
                          .rect = rect,
                          .text = showsText ? label->GetText() : "",
                          .touch = takesTouches && Input::IsEnabled() && TapReaches(rect.Center(), *node),
                          .overflow = showsText && label->Overflows()});
    }
    return survey;
}

Vec2 ScreenCenterOf(const Node& node) {
    const Canvas* canvas = node.GetComponentInParents<Canvas>();
    if (!canvas) throw std::runtime_error(node.Path() + " is not part of the interface");
    return canvas->WorldToScreen(node.WorldRect().Center());
}

}  // namespace twofold
