#pragma once

#include "engine/anim/Fadeable.h"
#include "engine/ui/GraphicOrder.h"

namespace twofold {

// Fades its node and all below it together, and can let touches pass through them.
class CanvasGroup : public GraphicModifier, public Fadeable {
public:
    void Bind(Binder& bind) override;
    void Modify(GraphicContext& context) const override;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = Clamp01(alpha); }
    void SetBlocksTouches(bool blocks) { blocksTouches_ = blocks; }

private:
    float alpha_ = 1;
    bool blocksTouches_ = true;
};

}  // namespace twofold
