#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace twofold {

struct Paint;

// Fills its node's rectangle with a sprite, as a nine-slice if the sprite has borders, or with a plain colour.
class Image : public Graphic {
public:
    // How it shows an amount: from the left, from the bottom, or clockwise from the top.
    enum class Fill { None, Horizontal, Vertical, Radial };

    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const Affine& worldToScreen) override;
    Vec2 PreferredSize(float width = 0) const override;

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    // Gives the node the sprite's own size.
    void SizeToSprite();

    void SetFill(Fill fill) { fill_ = fill; }
    float FillAmount() const { return amount_; }
    void SetFillAmount(float amount) { amount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }

private:
    Rect Area() const;
    // The part of a straight fill that shows, as shares of the area.
    Rect FilledShare() const;
    void DrawSliced(Painter& painter, const Rect& area, const Affine& toScreen, Paint paint) const;
    void DrawRadial(Painter& painter, const Rect& area, const Affine& toScreen, const Paint& paint) const;

    SpritePtr sprite_;
    bool keepAspect_ = false;
    float borderScale_ = 1;
    Fill fill_ = Fill::None;
    bool reverse_ = false;
    float amount_ = 1;
    Vec2 drawnSize_{0, 0};  // of the node, when last drawn
    std::int64_t drawnFrame_ = -1;
    bool resizing_ = false;
};

}  // namespace twofold
