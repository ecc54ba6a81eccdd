/*
 * Loads the settings of a sprite in the world and draws it with them. Bind reads and checks the
 * fields; Draw turns them into a rectangle and a transform for the painter, or does nothing
 * without a sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace twofold {

TWOFOLD_COMPONENT(SpriteRenderer);

void SpriteRenderer::Bind(Binder& bind) {
    WorldDrawable::Bind(bind);
    bind.Field("sprite", sprite_);
    bind.Field("color", color_);
    bind.Field("pixelsPerUnit", pixelsPerUnit_);
    bind.Field("flipX", flipX_);
    bind.Field("flipY", flipY_);
    // Sprite::Bounds divides by this value.
    if (pixelsPerUnit_ <= 0) bind.Fail("pixelsPerUnit must be positive");
}

void SpriteRenderer::Draw(Painter& painter, const Affine& worldToScreen) {
    if (!sprite_) return;
    Affine toScreen = ToScreen(worldToScreen);
    if (flipX_) toScreen.x = -toScreen.x;
    if (flipY_) toScreen.y = -toScreen.y;
    painter.DrawSprite(sprite_.get(), sprite_->Bounds(pixelsPerUnit_), toScreen, {color_});
}

}  // namespace twofold
