#pragma once

#include "engine/anim/Fadeable.h"
#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/render/Drawable.h"

namespace twofold {

// Something that a canvas shows in its node's rectangle, and that may take the touches there.
class Graphic : public Drawable, public Fadeable {
public:
    void Bind(Binder& bind) override;
    Role DrawingRole() const override { return Role::Graphic; }

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) override { color_.a = alpha; }
    bool IsGrey() const { return grey_; }
    void SetGrey(bool grey) { grey_ = grey; }
    bool TakesTouches() const { return touch_; }
    void SetTakesTouches(bool touch) { touch_ = touch; }

    // The size that its content asks for when it may be `width` wide; 0 sets no limit.
    virtual Vec2 PreferredSize(float /*width*/ = 0) const { return {0, 0}; }
    // Emitted when that size may have changed.
    Signal<> contentChanged;

private:
    Color color_;
    bool grey_ = false;
    bool touch_ = false;
};

}  // namespace twofold
