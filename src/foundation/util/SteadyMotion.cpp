/*
 * Two components that move or turn their node a little each frame. Both multiply a rate per second
 * by the frame's duration, so the pace does not depend on the frame rate.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"

namespace twofold {

// Moves its node at a steady speed.
class Move : public Component {
public:
    void Bind(Binder& bind) override { bind.Field("speed", speed); }

private:
    void OnUpdate() override { GetNode()->SetLocalPosition(GetNode()->LocalPosition() + speed * Clock::Delta()); }

    Vec2 speed{};
};

// Turns its node by `eulerAngle` degrees a second, counter-clockwise.
class Rotate : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("eulerAngle", eulerAngle);
        bind.Field("timeScale", timeScale);
    }

private:
    void OnUpdate() override {
        constexpr float kFullTurn = 360;
        // With `timeScale` off, the turning ignores the scaling of game time.
        const float seconds = timeScale ? Clock::Delta() : Clock::UnscaledDelta();
        // The remainder keeps the angle small, so a float does not lose precision over a long run:
        // 350 plus 20 becomes 10.
        GetNode()->SetRotation(std::fmod(GetNode()->Rotation() + eulerAngle * seconds, kFullTurn));
    }

    float eulerAngle = 0;
    bool timeScale = true;
};

TWOFOLD_COMPONENT(Move);
TWOFOLD_COMPONENT(Rotate);

}  // namespace twofold
