/*
 * Holds how one sprite in the world looks, for Draw to read. Setters only store, so several
 * changes before a Draw show as one.
 */
#pragma once

#include "engine/anim/Fadeable.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace twofold {

// Shows a sprite in the world, with the sprite's pivot on the node.
class SpriteRenderer : public WorldDrawable, public Fadeable {
public:
    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const Affine& worldToScreen) override;

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    // Writes into color_, so a later SetColor replaces this alpha too.
    void SetAlpha(float alpha) override { color_.a = alpha; }

private:
    SpritePtr sprite_;
    Color color_;
    // Sprite pixels to one unit: a larger value draws the sprite smaller.
    float pixelsPerUnit_ = 128;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace twofold
