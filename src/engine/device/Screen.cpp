/*
 * Keeps the screen's size and settings as static state, and signals changes of size.
 */
#include "engine/device/Screen.h"

namespace twofold {

void Screen::SetSize(Cell size) {
    const Vec2 pixels(std::max(size.x, 1), std::max(size.y, 1));
    // An unchanged size emits nothing; otherwise it is stored before listeners run.
    if (pixels == size_) return;
    size_ = pixels;
    Resized().Emit();
}

Signal<>& Screen::Resized() {
    static Signal<> resized;
    return resized;
}

Rect Screen::SafeArea() {
    return {{0, 0}, size_};
}

void Screen::Reset() {
    size_ = kDefaultSize;
    TargetFrameRate = kDefaultFrameRate;
    StaysAwake = false;
}

}  // namespace twofold
