#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"

namespace twofold {

// The screen that the game is laid out for, whether or not there is a window. Its points are pixels from the
// bottom left.
class Screen {
public:
    static constexpr Cell kDefaultSize{540, 960};
    static constexpr int kDefaultFrameRate = 60;

    static Vec2 Size() { return size_; }
    static void SetSize(Cell size);
    static Signal<>& Resized();
    // The largest scale at which something of that size fits on it.
    static float ScaleToFit(Vec2 size) { return std::min(size_.x / size.x, size_.y / size.y); }

    // The part that no notch or rounded corner covers: on a desktop, all of it.
    static Rect SafeArea();

    // What the game asks of a window: the most frames a second, and no screen saver.
    static inline int TargetFrameRate = kDefaultFrameRate;
    static inline bool StaysAwake = false;

    static void Reset();

private:
    static inline Vec2 size_{kDefaultSize};
};

}  // namespace twofold
