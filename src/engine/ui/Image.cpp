#include "engine/ui/Image.h"

#include <array>

#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace twofold {

TWOFOLD_COMPONENT(Image);

void Image::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("sprite", sprite_);
    bind.Field("keepAspect", keepAspect_);
    bind.Field("borderScale", borderScale_);
    bind.Enum("filled", fill_,
              {{"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}, {"radial", Fill::Radial}});
    bind.Field("reverse", reverse_);
    if (bind.Field("amount", amount_)) SetFillAmount(amount_);
}

void Image::SetSprite(SpritePtr sprite) {
    const Vec2 before = PreferredSize();
    sprite_ = std::move(sprite);
    if (PreferredSize() != before) contentChanged.Emit();
}

Vec2 Image::PreferredSize(float) const {
    return sprite_ ? sprite_->Size() : Vec2(0);
}

void Image::SizeToSprite() {
    if (sprite_) GetNode()->SetSize(sprite_->Size());
}

Rect Image::Area() const {
    const Rect box = GetNode()->LocalRect();
    if (!keepAspect_ || !sprite_) return box;
    const Vec2 scale = box.Size() / sprite_->Size();
    return Rect::Around(box.Center(), sprite_->Size() * std::min(scale.x, scale.y));
}

Rect Image::FilledShare() const {
    Rect share{{0, 0}, {1, 1}};
    if (fill_ == Fill::None) return share;
    const int axis = fill_ == Fill::Horizontal ? 0 : 1;
    if (reverse_) {
        share.min[axis] = 1 - amount_;
    } else {
        share.max[axis] = amount_;
    }
    return share;
}

void Image::Draw(Painter& painter, const Affine& worldToScreen) {
    const Vec2 size = GetNode()->Size();
    // A frame may be drawn twice, and only a change between frames is a resize.
    if (painter.Frame() != drawnFrame_) {
        resizing_ = drawnSize_ != Vec2(0) && drawnSize_ != size;
        drawnSize_ = size;
        drawnFrame_ = painter.Frame();
    }
    const Paint paint{GetColor(), IsGrey(), resizing_};
    const Rect area = Area();
    if (area.IsEmpty()) return;

    const Affine toScreen = ToScreen(worldToScreen);
    if (fill_ == Fill::Radial) {
        DrawRadial(painter, area, toScreen, paint);
    } else if (sprite_ && sprite_->IsSliced()) {
        DrawSliced(painter, area, toScreen, paint);
    } else {
        const auto [low, high] = FilledShare();
        const std::array corners{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
        painter.DrawPart(sprite_.get(), area, corners, toScreen, paint);
    }
}

void Image::DrawSliced(Painter& painter, const Rect& area, const Affine& toScreen, Paint paint) const {
    // Borders too large for the area shrink alike on all sides, so that round corners stay round.
    const Insets& borders = sprite_->Borders();
    const Vec2 both(borders.left + borders.right, borders.top + borders.bottom);
    float scale = borderScale_;
    for (int axis = 0; axis < 2; ++axis) {
        if (both[axis] > 0) scale = std::min(scale, area.Size()[axis] / both[axis]);
    }
    paint.resizing = paint.resizing && scale < borderScale_;
    // A bar that empties gets shorter rather than cut off, and keeps its end.
    const Rect share = FilledShare();
    const Rect filled{area.min + area.Size() * share.min, area.min + area.Size() * share.max};
    painter.DrawSliced(*sprite_, filled, scale, toScreen, paint);
}

void Image::DrawRadial(Painter& painter, const Rect& area, const Affine& toScreen, const Paint& paint) const {
    // Where a hand that has made this share of its turn meets the area's edge.
    const auto edgeAt = [&](float turn) {
        const float angle = (reverse_ ? -2 : 2) * kPi * turn;
        const Vec2 hand(std::sin(angle), std::cos(angle));
        return 0.5f + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    // No eighth of a turn passes a corner, so each is one triangle.
    constexpr float kEighth = 0.125f;
    for (float turn = 0; turn < amount_; turn += kEighth) {
        const std::array corners{Vec2(0.5f), edgeAt(turn), edgeAt(std::min(turn + kEighth, amount_))};
        painter.DrawPart(sprite_.get(), area, corners, toScreen, paint);
    }
}

}  // namespace twofold
