/*
 * Checks how text is cut into lines, shrunk to fit a box and mapped to caret positions, by laying
 * out short strings and reading back their letters. Most tests go through Arranged, which sets the
 * text before arranging it, and Lines, which rebuilds the lines from the letters' pen heights. The
 * box widths are tuned to a font size of 40, so another typeface or size can move the expected
 * breaks.
 */
#include "engine/render/TextLayout.h"

#include <gmock/gmock.h>

#include "support/engine/EngineTest.h"

namespace twofold {
namespace {

using ::testing::ElementsAre;

// In the typeface that the game's style sheet names.
using TextLayoutTest = EngineTest;

constexpr TextFormat kFormat{.fontSize = 40, .minFontSize = 24};

TextLayout Arranged(std::string_view text, Vec2 box, const TextFormat& format = kFormat) {
    TextLayout layout;
    layout.SetText(text);
    layout.Arrange(format, box);
    return layout;
}

// The visible characters of each line.
std::vector<std::u32string> Lines(const TextLayout& layout) {
    // NAN equals nothing, so the first letter opens a line before lines.back() is used. An empty
    // line shows up only through an invisible letter standing on it.
    std::vector<std::u32string> lines;
    float baseline = NAN;
    for (const Letter& letter : layout.Letters()) {
        if (std::exchange(baseline, letter.pen.y) != letter.pen.y) lines.emplace_back();
        if (letter.visible) lines.back() += letter.character;
    }
    return lines;
}

TEST_F(TextLayoutTest, BreaksAtBlanksAndLineEnds) {
    EXPECT_THAT(Lines(Arranged("Merge two heroes", {230, 0})), ElementsAre(U"Mergetwo", U"heroes"));
    EXPECT_THAT(Lines(Arranged("a\r\nb\n\nc\rd", {0, 0})), ElementsAre(U"a", U"b", U"", U"c", U"d"));
}

TEST_F(TextLayoutTest, BreaksChineseAnywhereButKeepsPunctuationAndNumbersWithTheirWords) {
    // Four full-width characters of 40 take 160 of the 165. A comma may not begin a line nor an
    // opening bracket end one, so each takes a neighbour along and leaves only three characters
    // above.
    const Vec2 fourWide(165, 0);
    EXPECT_THAT(Lines(Arranged("合成两个英雄", fourWide)), ElementsAre(U"合成两个", U"英雄"));
    EXPECT_THAT(Lines(Arranged("合成英雄，升级", fourWide)), ElementsAre(U"合成英", U"雄，升级"));
    EXPECT_THAT(Lines(Arranged("合成英（雄）", fourWide)), ElementsAre(U"合成英", U"（雄）"));
    EXPECT_THAT(Lines(Arranged("共获得1500金", fourWide)), ElementsAre(U"共获得", U"1500金"));
}

TEST_F(TextLayoutTest, WrapsFirstThenShrinksThenReportsOverflow) {
    EXPECT_EQ(Arranged("Merge two heroes", {230, 100}).FontSize(), 40);

    const TextLayout shrunk = Arranged("Merge two heroes", {260, 45});
    EXPECT_LT(shrunk.FontSize(), 40);
    EXPECT_FALSE(shrunk.Overflows());

    const TextLayout word = Arranged("Configuración", {220, 200});
    EXPECT_EQ(word.LineCount(), 1) << "a word shrinks before it is split";

    // Too small even at the minimum size, yet the lines must still keep to the width. An advance
    // counts in font sizes, hence the product; the extra 0.5 allows for rounding.
    const TextLayout crammed = Arranged("Merge two heroes", {150, 30});
    EXPECT_TRUE(crammed.Overflows());
    for (const Letter& letter : crammed.Letters()) {
        if (letter.visible) EXPECT_LE(letter.pen.x + letter.advance * crammed.FontSize(), 150.5f);
    }
}

TEST_F(TextLayoutTest, FitsUnshrunkInTheBoxItMeasured) {
    TextFormat format = kFormat;
    format.outline = 0.12f;
    for (const char* text : {"Tavern", "Hợp nhất hai anh hùng để lên cấp", "獲得 1,500 金幣！\n恭喜"}) {
        for (const float width : {0.0f, 211.0f}) {
            TextLayout layout;
            layout.SetText(text);
            layout.Arrange(format, layout.Measure(format, width));
            EXPECT_EQ(layout.FontSize(), 40) << text;
            EXPECT_FALSE(layout.Overflows()) << text;
        }
    }
}

TEST_F(TextLayoutTest, CaretPositionsAndPointsAgree) {
    const TextLayout layout = Arranged("añ中b", {400, 60});
    // Offsets count UTF-8 bytes: ñ takes two and 中 three, so characters begin at 0, 1, 3 and 6,
    // and the text ends at 7.
    for (const std::size_t offset : {0, 1, 3, 6, 7}) EXPECT_EQ(layout.OffsetAt(layout.CaretPosition(offset)), offset);
    EXPECT_EQ(Arranged("", {400, 60}).CaretPosition(0), Vec2(200, 30));
}

TEST_F(TextLayoutTest, SurvivesFaultyUtf8) {
    // The cut-off sequence E4 B8 becomes one replacement character and z survives; FF and F0
    // become one each.
    EXPECT_THAT(Lines(Arranged("a\xE4\xB8z\xFF\xF0", {0, 0})), ElementsAre(U"a\uFFFDz\uFFFD\uFFFD"));
}

}  // namespace
}  // namespace twofold
