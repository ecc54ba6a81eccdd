/*
 * Holds a label's text and style and turns them into a TextLayout on demand. Setters just store
 * values and signal; the const getters and Draw bring the mutable caches up to date through
 * ReadTextIfChanged and Layout. The arrangement is kept along with the format and box it was made
 * for, so a differing format or size leads to a new one without being announced.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

constexpr float kDefaultSmallestShare = 0.6f;

}  // namespace

TWOFOLD_COMPONENT(Text);

void Text::Bind(Binder& bind) {
    Graphic::Bind(bind);
    // `|=` keeps a change that is still waiting to be read in.
    textChanged_ |= bind.Field("text", text_);
    bind.Field("fontSize", fontSize_);
    bind.Field("minFontSize", minFontSize_);
    bind.Field("lineHeight", lineHeight_);
    bind.Field("outline", outline_);
    bind.Field("outlineColor", outlineColor_);
    bind.Field("wrap", wrap_);
    bind.Field("shrink", shrink_);
    bind.Enum("align", align_, kNamedPoints);
    if (fontSize_ < 1) bind.Fail("fontSize must be at least 1");
}

void Text::SetText(std::string text) {
    // Setting the same text costs no new layout and sends no signal.
    if (text == text_) return;
    text_ = std::move(text);
    textChanged_ = true;
    contentChanged.Emit();
}

void Text::SetOutline(float thickness) {
    outline_ = thickness;
    contentChanged.Emit();
}

void Text::SetLargestFontSize(float size) {
    if (size == largestFontSize_) return;
    largestFontSize_ = size;
    contentChanged.Emit();
}

float Text::FittedFontSize() const {
    // Without a limit that bites, the ordinary layout already has the answer.
    if (largestFontSize_ <= 0 || largestFontSize_ >= fontSize_) return Layout().FontSize();
    ReadTextIfChanged();
    const Vec2 box = GetNode()->Size();
    if (!fittedFor_ || fittedFor_->first != box) {
        // A separate layout, so that measuring without the limit does not disturb the arrangement
        // that is drawn. The result is kept for this box until the text changes.
        TextLayout own;
        own.SetText(text_);
        own.Arrange(OwnFormat(), box);
        fittedFor_ = {box, own.FontSize()};
    }
    return fittedFor_->second;
}

TextFormat Text::Format() const {
    TextFormat format = OwnFormat();
    if (largestFontSize_ > 0) {
        format.fontSize = std::min(format.fontSize, largestFontSize_);
        // The smallest size must not exceed the largest. At font size 36 the default minimum is
        // 21.6 rounded down to 21, so a limit of 18 lowers both to 18.
        format.minFontSize = std::min(format.minFontSize, format.fontSize);
    }
    return format;
}

TextFormat Text::OwnFormat() const {
    return {.fontSize = fontSize_,
            .minFontSize = minFontSize_ > 0 ? minFontSize_ : std::floor(fontSize_ * kDefaultSmallestShare),
            .outline = outline_ / fontSize_,
            .lineHeight = lineHeight_,
            .align = align_,
            .wrap = wrap_,
            .shrink = shrink_};
}

void Text::ReadTextIfChanged() const {
    // Clears the flag as it reads it. New text voids both the arrangement and the fitted size,
    // even if format and box stay the same.
    if (!std::exchange(textChanged_, false)) return;
    layout_.SetText(text_);
    arrangedFor_.reset();
    fittedFor_.reset();
}

const TextLayout& Text::Layout() const {
    ReadTextIfChanged();
    // The key holds all that Arrange is given besides the text, and ReadTextIfChanged has to come
    // first because it drops the old key.
    const std::pair wanted(Format(), GetNode()->Size());
    if (arrangedFor_ != wanted) {
        layout_.Arrange(wanted.first, wanted.second);
        arrangedFor_ = wanted;
    }
    return layout_;
}

Vec2 Text::PreferredSize(float width) const {
    ReadTextIfChanged();
    // Measures for the given width, not for the node's box, so it needs the text read in but does
    // not go through Layout.
    return layout_.Measure(Format(), width);
}

Vec2 Text::CaretPosition(std::size_t offset) const {
    // The layout counts from the box's bottom left corner, while the node's origin may lie
    // elsewhere; OffsetAt takes the same corner off again.
    return GetNode()->LocalRect().min + Layout().CaretPosition(offset);
}

std::size_t Text::OffsetAt(Vec2 point) const {
    return Layout().OffsetAt(point - GetNode()->LocalRect().min);
}

void Text::Draw(Painter& painter, const Affine& worldToScreen) {
    if (text_.empty()) return;
    const TextLayout& layout = Layout();
    const Vec2 corner = GetNode()->LocalRect().min;
    const Affine toScreen = ToScreen(worldToScreen);
    if (outline_ > 0) {
        // The outline lies under the letters too, so it fades sooner than they do, or they would turn dark.
        const Color color = outlineColor_.WithAlpha(outlineColor_.a * Alpha() * Alpha());
        painter.DrawText(layout, corner, outline_ / fontSize_, toScreen, {color, IsGrey()}, &drawnOutline_);
    }
    // Drawn second so that the letters cover the inner part of the outline. Each pass hands over
    // its own DrawnLetters, as the two differ in thickness.
    painter.DrawText(layout, corner, 0, toScreen, {GetColor(), IsGrey()}, &drawnLetters_);
}

}  // namespace twofold
