/*
 * Pins the arithmetic of Attr and ExtraAttr: percentage products, adding and scaling by a number,
 * saturation at the int limits, and the JSON array form. Whole literals are compared, so a change
 * to one field's rule shows up at once.
 */
#include "client/attr/Attr.h"

#include <gtest/gtest.h>

#include <climits>

#include "foundation/json/Json.h"

namespace twofold {
namespace {

TEST(Attr, PercentageProductFloorsEachField) {
    // The right side holds percentages and rounding goes down, also below zero: 1234 * 110 / 100 =
    // 1357.4 gives 1357, and -5 * 50 / 100 = -2.5 gives -3.
    EXPECT_EQ((Attr{1234, 99, 1000, 1.5f, 3, -5} * Attr{110, 101, 105, 150, 50, 50}), (Attr{1357, 99, 1050, 2, 1, -3}));
}

TEST(Attr, AddingANumberRaisesOnlyPositiveFields) {
    EXPECT_EQ((Attr{10, 0, 1, 0.5f, 0, -1} + 5), (Attr{15, 0, 6, 5.5f, 0, 0}));
    EXPECT_EQ((ExtraAttr{1, 0, -2, 4} + 5), (ExtraAttr{6, 0, 0, 9}));
}

TEST(Attr, ScalingSparesRangeAndSpeed) {
    EXPECT_EQ((Attr{11, 3, -1, 1.2f, 4, 5} * 1.5f), (Attr{16, 4, -2, 1, 4, 5}));
    EXPECT_EQ((ExtraAttr{1, 2, 3, 5} * 1.5f), (ExtraAttr{1, 3, 4, 7}));
}

TEST(Attr, ResultsSaturate) {
    const Attr huge{.HP = INT_MAX};
    EXPECT_EQ((huge + huge).HP, INT_MAX);
    EXPECT_EQ((huge + 1).HP, INT_MAX);
    EXPECT_EQ((huge * 2.0f).HP, INT_MAX);
    EXPECT_EQ((huge * Attr{.HP = 200}).HP, INT_MAX);
    // The exact result lies one below INT_MIN.
    EXPECT_EQ((Attr{.HP = -2} - huge).HP, INT_MIN);
    EXPECT_EQ((ExtraAttr{.Hit = INT_MAX} + ExtraAttr{.Hit = 1}).Hit, INT_MAX);
    // Only the product before the division is too large here.
    EXPECT_NEAR((Attr{.HP = 1'000'000'000} * Attr{.HP = 50}).HP, 500'000'000, 100);
}

TEST(Attr, JsonFormRoundTripsAndRefusesAShortArray) {
    const std::string text = R"({"Array":[10,2,3,1.5,4,5]})";
    EXPECT_EQ(Attr::FromJson(*JObject::Parse(text)).ToJson().ToString(), text);
    // A null reads as zero and the surplus fifth element is ignored.
    EXPECT_EQ(ExtraAttr::FromJson(*JObject::Parse(R"({"Array":[1,null,3,4,9]})")), (ExtraAttr{1, 0, 3, 4}));
    EXPECT_THROW(Attr::FromJson(*JObject::Parse(R"({"Array":[1,2,3]})")), JIndexOutOfRangeException);
    EXPECT_THROW(ExtraAttr::FromJson(JObject()), JIndexOutOfRangeException);
}

}  // namespace
}  // namespace twofold
