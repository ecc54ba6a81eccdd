#include "engine/render/Font.h"

#include <gmock/gmock.h>

#include <future>

#include "support/engine/EngineTest.h"

namespace twofold {
namespace {

// The faces are those that the game's style sheet names.
using FontTest = EngineTest;

// Glyphs are drawn on other cores too, each with its own FreeType objects: theirs must be this thread's, pixel for
// pixel, for both faces, outlined or not and shifted between pixels.
TEST_F(FontTest, AnotherThreadDrawsTheSameGlyphs) {
    Font& font = Font::Shared();
    struct Case {
        char32_t character;
        float size, outline, shift;
    };
    for (const Case& wanted :
         {Case{U'W', 13, 1.5f, 0}, Case{U'g', 26, 0, 0.33f}, Case{U'4', 52, 4, 0.67f}, Case{U'\u5b57', 18, 2, 0}}) {
        const Glyph glyph = font.Find(wanted.character);
        ASSERT_NE(glyph.index, 0) << static_cast<int>(wanted.character);
        const GlyphPicture here = font.Draw(glyph, wanted.size, wanted.outline, wanted.shift);
        const GlyphPicture there = std::async(std::launch::async, [&] {
                                       return font.Draw(glyph, wanted.size, wanted.outline, wanted.shift);
                                   }).get();
        ASSERT_FALSE(here.bitmap.Empty());
        ASSERT_EQ(here.bitmap.Width(), there.bitmap.Width());
        ASSERT_EQ(here.bitmap.Height(), there.bitmap.Height());
        EXPECT_EQ(here.left, there.left);
        EXPECT_EQ(here.top, there.top);
        EXPECT_TRUE(std::equal(here.bitmap.Data(), here.bitmap.Data() + here.bitmap.Width() * here.bitmap.Height(),
                               there.bitmap.Data()))
            << static_cast<int>(wanted.character);
    }
}

}  // namespace
}  // namespace twofold
