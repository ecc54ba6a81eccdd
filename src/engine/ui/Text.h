#pragma once

#include <optional>
#include <string>

#include "engine/render/DrawnLetters.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace twofold {

// A label. Its text wraps in the node's rectangle, then shrinks until it fits. It is laid out only when it is drawn
// or asked about, and only again after a change.
class Text : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const Affine& worldToScreen) override;
    Vec2 PreferredSize(float width = 0) const override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetOutline(float thickness);
    // The outline's thickness as a share of the font size, whatever size the text shrank to.
    float OutlineInEms() const { return outline_ / fontSize_; }
    void SetWraps(bool wrap) { wrap_ = wrap; }
    void SetShrinks(bool shrink) { shrink_ = shrink; }

    // Never larger than this, whatever its own font size; 0 lifts the limit. Labels that are to share one size get it.
    void SetLargestFontSize(float size);
    // The size that its text takes in its box when no such limit holds it smaller.
    float FittedFontSize() const;

    // Whether it does not fit even at its smallest font size.
    bool Overflows() const { return Layout().Overflows(); }
    // In the node's units: the middle of a caret before that byte of the text, and the byte nearest to a point.
    Vec2 CaretPosition(std::size_t offset) const;
    std::size_t OffsetAt(Vec2 point) const;
    const TextLayout& Layout() const;

private:
    TextFormat Format() const;
    TextFormat OwnFormat() const;
    void ReadTextIfChanged() const;

    std::string text_;
    float fontSize_ = 36;
    float minFontSize_ = 0;  // 0: a share of the font size
    float largestFontSize_ = 0;
    float lineHeight_ = TextFormat().lineHeight;
    float outline_ = 0;  // at the full font size; it shrinks along
    Color outlineColor_{0, 0, 0, 1};
    // (0, 0) is bottom left, (1, 1) top right.
    Vec2 align_{0.5f, 0.5f};
    bool wrap_ = true;
    bool shrink_ = true;

    mutable TextLayout layout_;
    mutable bool textChanged_ = true;
    mutable std::optional<std::pair<TextFormat, Vec2>> arrangedFor_;
    // The fitted size without the limit, and what it was found for.
    mutable std::optional<std::pair<Vec2, float>> fittedFor_;
    DrawnLetters drawnOutline_, drawnLetters_;
};

}  // namespace twofold
