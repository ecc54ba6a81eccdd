#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace twofold {

class Node;

// A node on screen that shows text or takes touches.
struct SurveyedNode {
    Node* node = nullptr;
    // In pixels from the bottom left.
    Rect rect;
    std::string text;
    // A tap at its centre would reach it.
    bool touch = false;
    // Its text does not fit.
    bool overflow = false;
};

// From back to front.
std::vector<SurveyedNode> SurveyScreen();

// The middle of a node of the interface, in pixels from the bottom left.
Vec2 ScreenCenterOf(const Node& node);

}  // namespace twofold
