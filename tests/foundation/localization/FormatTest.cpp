/*
 * Turns numbers into text under a format and a culture, fills placeholders, and parses text back
 * into numbers. The first test runs one table through both the invariant and the Spanish path, so
 * a row shows which parts depend on the culture.
 */
#include "foundation/localization/Format.h"

#include <gtest/gtest.h>

#include "foundation/localization/ParseValue.h"
#include "support/foundation/ScopedCulture.h"

namespace twofold {
namespace {

TEST(FormatTest, NumbersFollowTheFormatAndTheCulture) {
    // An empty format gives a float 7 significant digits and a double 15, so 12345678 and 1e15
    // switch to an exponent. Halves round away from zero on the decimal digits: 2.675 gives 2.68
    // although the stored double lies slightly below it. A negative value that rounds to zero
    // loses its sign.
    const struct {
        FormatArg value;
        const char* format;
        const char* english;
        const char* spanish;
    } cases[] = {
        {0.1f, "", "0.1", "0,1"},
        {1.f / 3, "", "0.3333333", "0,3333333"},
        {2.0 / 3, "", "0.666666666666667", "0,666666666666667"},
        {9999999.f, "", "9999999", "9999999"},
        {12345678.f, "", "1.234568E+07", "1,234568E+07"},
        {1e15, "", "1E+15", "1E+15"},
        {0.0001, "", "0.0001", "0,0001"},
        {INT64_MIN, "", "-9223372036854775808", "-9223372036854775808"},
        {0, "", "0", "0"},
        {2.5f, "0", "3", "3"},
        {9.96f, "0.0", "10.0", "10,0"},
        {-0.04, "0.0", "0.0", "0,0"},
        {2.675, "F2", "2.68", "2,68"},
        {0.005, "0.##", "0.01", "0,01"},
        {1.5, "0.##", "1.5", "1,5"},
        {7, "00", "07", "07"},
        {-1234567, "N0", "-1,234,567", "-1.234.567"},
        {0.12345f, "P", "12.35%", "12,35 %"},
        {0.f, "P", "0.00%", "0,00 %"},
        {0.5, "+0%", "+50%", "+50%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToInvariantText(c.value, c.format), c.english);
        EXPECT_EQ(ToText(c.value, c.format, Culture::Named("es-ES")), c.spanish);
    }
}

TEST(FormatTest, FillsPlaceholdersAndRefusesMalformedOnes) {
    const ScopedCulture vietnamese("vi-VN");
    // Doubled braces print one brace, so the first group is a literal '{', the value 1.25 as
    // "1,3", and a literal '}'. Width 3 pads on the left and counts characters, not UTF-8 bytes:
    // the three-byte 金 gets two spaces. A negative width pads on the right.
    EXPECT_EQ(Format("{{{1:0.0}}} {0} {0,3}|{2,-5}|", "金", 1.25, true), "{1,3} 金   金|True |");
    // Just one argument is passed, so {1} is out of range. Q is no format for a number.
    for (const char* text : {"{1}", "{0", "0}", "{}", "{x}", "{-1}", "{0,x}", "{0:Q}"}) {
        EXPECT_THROW(Format(text, 1), FormatException) << text;
    }
}

TEST(FormatTest, ParsingTakesTheWholeTextOrNothing) {
    // Outer spaces and group separators are accepted: -1,234.5 times ten is -12345.
    EXPECT_EQ(ParseDouble(" -1,234.5e1 "), -12345.0);
    EXPECT_EQ(ParseDouble("1.234,5", Culture::Named("es-ES")), 1234.5);
    // 1e99 is well formed but too large for a float, just as 2147483648 is one more than an int
    // can hold. Both count as failures and are not clamped.
    for (const char* text : {"", "-", "--1", "1.2.3", "1x", "e5", "1e", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
    for (const char* text : {"", "+-1", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

}  // namespace
}  // namespace twofold
