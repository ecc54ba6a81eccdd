#include "engine/device/Screen.h"

namespace twofold {

void Screen::SetSize(Cell size) {
    const Vec2 pixels(std::max(size.x, 1), std::max(size.y, 1));
    if (pixels == size_) return;
    size_ = pixels;
    Resized().Emit();
}

Signal<>& Screen::Resized() {
    static Signal<> resized;
    return resized;
}

Rect Screen::SafeArea() {
    return {{margins_.left, margins_.bottom}, size_ - Vec2(margins_.right, margins_.top)};
}

void Screen::Reset() {
    size_ = kDefaultSize;
    margins_ = {};
    TargetFrameRate = kDefaultFrameRate;
    StaysAwake = false;
}

}  // namespace twofold
