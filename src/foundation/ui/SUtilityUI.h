#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Math.h"

namespace twofold {

class Animator;
class Node;

namespace SUtility {

// Whether a touch at that screen point would stop at the interface.
bool UI_IsPointerOverUI(float x, float y);

// Drops the content in from `screens` screen heights above its parent's pivot, with a bounce, on unscaled time.
void UI_DialogAnimation_1(Node* content, std::function<void()> onDone = {}, float screens = 1);

// In seconds; 0 without such a clip.
float Ani_GetClipLength(const Animator* animator, std::string_view clipName);

}  // namespace SUtility
}  // namespace twofold
