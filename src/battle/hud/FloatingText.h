#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace twofold {

class Text;

// A label from the battle's HUD pool that plays its curves over its lifetime and then goes back.
// The curves run from 0 to 1; without the ones for alpha and offset it stays solid and in place.
class FloatingText : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    // How far from its fighter a label may start.
    static constexpr float kScatter = 0.5f;

    // Starts from where the node is now.
    void Begin(std::string str);

    Ref<Text> text;
    float OffsetX = 1;
    float OffsetY = 1;

private:
    void OnUpdate() override;
    void Pose();

    float totalTime = 1;
    Curve alphaCurve;
    Curve scaleCurve;
    Curve offsetXCurve;
    Curve offsetYCurve;
    float timer = 0;
    Vec2 origin{};
};

}  // namespace twofold
