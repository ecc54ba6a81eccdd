/*
 * Moves a node along two curves, one for each axis, with one step per frame until the time is up
 * or the node is gone.
 */
#include "screens/widgets/Flight.h"

#include "engine/core/Clock.h"
#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace twofold {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kCanvasUnitsPerSwerveUnit = 3;

}  // namespace

Routine Fly(Ref<Node> icon, Vec2 target, Rect swerve) {
    const Vec2 start = icon->Position();
    // Each axis draws its own random offset. From 100 with an offset of 10, the curve passes 130
    // at half a second.
    const auto path = [&](int axis) {
        const float aside = Random::Cosmetic().Range(swerve.min[axis], swerve.max[axis]) * kCanvasUnitsPerSwerveUnit;
        return Curve({{0, start[axis]}, {kFlightSeconds / 2, start[axis] + aside}, {kFlightSeconds, target[axis]}});
    };
    const Curve x = path(0);
    const Curve y = path(1);

    for (float time = 0; icon && time < kFlightSeconds; time += Clock::Delta()) {
        icon->SetPosition({x.Evaluate(time), y.Evaluate(time)});
        co_await NextFrame();
    }
}

}  // namespace twofold
