#pragma once

#include <cstdint>
#include <memory>
#include <thread>

#include "engine/render/Bitmap.h"

namespace twofold {

// A character as one of the font's faces draws it.
struct Glyph {
    std::uint16_t face = 0;
    std::uint16_t index = 0;
    float advance = 0;  // in ems
};

// A glyph as white pixels, and where their top left corner lies from the pen (y up).
struct GlyphPicture {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

// The one typeface that all text is set in: the faces that the style sheet names, each for what those before it lack.
// Its measures are in ems and unhinted, so text is laid out alike at every window size, and without any window.
class Font {
public:
    // Throws std::runtime_error, naming the package, when a face that is needed is not installed, and `ContentError`
    // when the style sheet names none.
    static Font& Shared();
    ~Font();

    Glyph Find(char32_t character);
    bool Has(char32_t character) { return Find(character).index != 0; }
    // What to add to the first glyph's advance when the second follows it, in ems.
    float Kerning(char32_t first, char32_t second);
    // The glyph at `size` pixels an em, grown all round by `outline` pixels and moved right by `shift`. Another thread
    // may call it for a glyph of a face that this one has already drawn.
    GlyphPicture Draw(Glyph glyph, float size, float outline, float shift);

private:
    Font();

    struct State;
    std::unique_ptr<State> state_;
    std::thread::id owner_;
};

}  // namespace twofold
