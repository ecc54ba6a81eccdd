/*
 * Pins down how JSON tokens are looked up, stored, converted, merged and compared. Reading
 * something that is not there gives a None token that knows its name, while assigning through an
 * indexer changes the container itself. Of the conversions, the As family throws on a wrong type,
 * Get gives an empty optional and Opt converts or falls back to a default.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "foundation/json/Json.h"
#include "support/engine/ErrorOf.h"
#include "support/foundation/ScopedCulture.h"

namespace twofold {
namespace {

TEST(JTokenTest, AMissingMemberIsANamedNoneAndIsNeverStored) {
    JObject json;
    EXPECT_EQ(json["m"].OptInt(7), 7);
    EXPECT_EQ(json["m"].OptString(), "");
    EXPECT_EQ(json.Get("m.x").Name(), "x");
    EXPECT_EQ(ErrorOf<JInvalidTypeException>([&] { json["m"].AsInt(); }),
              "Try to do AsInt() on None token! (name=\"m\")");
    EXPECT_EQ(ErrorOf<JInvalidTypeException>([&] { json["m"]["x"]; }),
              "Try to do Get[string]() on None token! (name=\"m\")");
    // OptArray gives a fresh array that belongs to no one, so adding to it must not create the
    // member m.
    json["m"].OptArray().Add(1);
    EXPECT_EQ(json.Count(), 0);
}

TEST(JTokenTest, IndexersStoreInPlaceAndKeepTheOrder) {
    // Both the empty optional and a default token are written as null.
    JObject json{{"a", 1}, {"b", JArray{1, "x", std::optional<int>()}}, {"c", JToken()}};
    json["a"] = true;
    // A numeric text works as an index into an array, and a number as a member name of an object,
    // as 4 does below.
    json["b"]["0"] = 2.5f;
    json[4] = json["b"][1];
    EXPECT_EQ(json.ToString(), R"({"a":true,"b":[2.5,"x",null],"c":null,"4":"x"})");
    EXPECT_EQ(json.Get("b.1").AsString(), "x");
    // Assigning one past the end is an error; an array does not grow this way.
    EXPECT_EQ(ErrorOf<JIndexOutOfRangeException>([&] { json["b"][3] = 1; }),
              "Index 3 out of array range! (count=3,name=\"b\")");

    json.Remove("a");
    json["c"] = 3;
    // c keeps its place when it gets a new value, and removing a does not disturb the others.
    EXPECT_EQ(json.Keys(), (std::vector<std::string>{"b", "c", "4"}));
    EXPECT_EQ(json.Get("c").AsInt(), 3);
}

TEST(JTokenTest, NumbersTruncateSaturateOrWrap) {
    EXPECT_EQ(JFloat(2.9f).AsInt(), 2);
    EXPECT_EQ(JDouble(-2.9).AsInt(), -2);
    // 2147483648 is one more than an int can hold and sticks at the maximum, whereas a long just
    // loses its upper bits: 2^32 + 1 becomes 1.
    EXPECT_EQ(JFloat(2147483648.f).AsInt(), INT_MAX);
    EXPECT_EQ(JDouble(-1e300).AsLong(), INT64_MIN);
    EXPECT_EQ(JDouble(NAN).AsInt(), 0);
    EXPECT_EQ(JLong((1LL << 32) + 1).AsInt(), 1);
}

TEST(JTokenTest, OnlyTheOptFamilyConvertsTextsAndItFollowsTheCulture) {
    const JString twelve(" +12 ");
    EXPECT_EQ(twelve.OptInt(), 12);
    EXPECT_FALSE(twelve.GetInt());
    EXPECT_THROW(twelve.AsInt(), JInvalidTypeException);
    EXPECT_TRUE(JString("TRUE").OptBool());
    EXPECT_EQ(JBool(true).OptString(), "True");
    EXPECT_EQ(JString("0.5").OptFloat(), 0.5f);

    const ScopedCulture spanish("es-ES");
    // In Spanish the dot separates thousands, so it is skipped and 05 remains. JSON text must keep
    // the dot under any culture.
    EXPECT_EQ(JString("0.5").OptFloat(), 5.f);
    EXPECT_EQ(JFloat(1.5f).ToString(), "1,5");
    EXPECT_EQ(JArray::Parse("[1.5]")->ToString(), "[1.5]");
}

TEST(JTokenTest, MergeGoesByNameAndPositionAndSharesNothing) {
    JObject target = *JObject::Parse("{'a':{'x':1},'b':[1,2]}");
    JObject source = *JObject::Parse("{'a':{'y':2},'b':[9],'c':[3]}");
    // The first merge adds y to a, replaces the first element of b and adds c. Merging target with
    // itself must change nothing, and neither may later edits to source or to a copy.
    target.Merge(source).Merge(target);
    source["c"][0] = 4;
    target.Copy()["a"]["x"] = 5;
    EXPECT_EQ(target.ToString(), R"({"a":{"x":1,"y":2},"b":[9,2],"c":[3]})");
}

TEST(JTokenTest, ValuesCompareByWidthAndPayloadAndContainersByIdentity) {
    const JObject member;
    JArray array{5L, 5, nullptr, member};
    // The element before it is a long 5, which does not equal an int 5.
    EXPECT_EQ(array.IndexOf(5), 1);
    EXPECT_TRUE(array.Contains(JNull()));
    EXPECT_FALSE(array.Contains(JNone()));
    // Another empty object is not the one stored, so only the token member itself can be removed.
    EXPECT_FALSE(array.Remove(JObject()));
    EXPECT_TRUE(array.Remove(member));
    // Adding an array to itself must stop after the three elements it had at the start.
    array.AddRange(array);
    EXPECT_EQ(array.ToString(), "[5,5,null,5,5,null]");
}

}  // namespace
}  // namespace twofold
