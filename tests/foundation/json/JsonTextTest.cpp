/*
 * Feeds JSON text through parser, reader and writer and pins down exact results and messages.
 * Parsing is lenient where writing is strict, so most cases parse a text and compare what ToString
 * gives back. The reader is also driven token by token, and the writer through calls it must
 * refuse.
 */
#include <gtest/gtest.h>

#include "foundation/json/Json.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"
#include "support/engine/ErrorOf.h"

namespace twofold {
namespace {

using Case = std::pair<const char*, const char*>;

// Comments and single quotes are accepted on input but never written. A repeated key keeps its
// first place and takes its last value, so a:1, b:2, a:3 becomes a:3, b:2. Half a surrogate pair
// and the invalid byte FF each become U+FFFD, and 1e-60 is written as 0.0.
TEST(JsonTextTest, ReadsLenientTextAndWritesItStrictly) {
    const Case cases[] = {
        {"/* a */ { 'k' : \"it's\", // b\n 'k2':'\"' }", R"({"k":"it's","k2":"\""})"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {"[\"\\u00e9é\\ud83d\\ude00/\\/\t\n\v\"]", R"(["\u00E9\u00E9\uD83D\uDE00//\t\n\u000B"])"},
        {"[\"\\ud83d!\xFF\"]", R"(["\uFFFD!\uFFFD"])"},
        {"[100.0,1e20,0.00001,-0.0,1e-60,0.123456789]", "[100.0,1E+20,1E-05,0.0,0.0,0.1234568]"},
        {"{} , [", "{}"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(JToken::Parse(text).ToString(), written) << text;
    // The writer escapes non-ASCII characters, so written text alone can't tell whether the two
    // escapes were joined. This looks at the stored string, which must hold one UTF-8 character.
    EXPECT_EQ(JToken::Parse(R"(["\ud83d\ude00"])")[0].AsString(), "😀");
    // A bare number yields an absent token here, while a bare string or true throws in
    // MalformedTextSaysWhatIsWrong.
    for (const char* nothing : {"", " \n", "// only this", "12"})
        EXPECT_TRUE(JToken::Parse(nothing).IsAbsent()) << nothing;
}

TEST(JsonTextTest, ANumberGetsTheNarrowestTypeAndAHugeIntegerBecomesADouble) {
    // 3000000000 is above the 32-bit limit of 2147483647 and becomes a long. 1e19 is above the
    // 64-bit limit, about 9.22e18, so the digits fall back to a double. 1e40 is beyond a float's
    // range, about 3.4e38.
    const JArray expected{1, 0.1f, 3000000000L, 1e40, 1e19, -1e19, 1e25};
    const JToken read =
        JToken::Parse("[1,0.1,3000000000,1e40,10000000000000000000,-10000000000000000000,10000000000000000000000000]");
    for (int i = 0; i < expected.Count(); ++i) EXPECT_TRUE(read[i] == expected[i]) << i;
}

TEST(JsonTextTest, MalformedTextSaysWhatIsWrong) {
    // A token in the wrong place is reported by name, or by its character code if it is a single
    // character: 93 is ']', 58 is ':' and 34 is a double quote. A character that can't continue or
    // start a token is quoted itself, and input that ends too early has its own message.
    const Case cases[] = {
        {"[1,]", "Invalid token '93' in input string"},
        {"[1 2]", "Invalid token 'Number' in input string"},
        {"{1 :2}", "Invalid token 'Number' in input string"},
        {"['a':1]", "Invalid token '58' in input string"},
        {"\"a\"", "Invalid token '34' in input string"},
        {"true", "Invalid token 'True' in input string"},
        {"[1,", "Input doesn't evaluate to proper JSON text"},
        {"['a\\u00", "Input doesn't evaluate to proper JSON text"},
        {"{a:1}", "Invalid character 'a' in input string"},
        {"[01]", "Invalid character '1' in input string"},
        {"[1e]", "Invalid character ']' in input string"},
        {"['\\x']", "Invalid character 'x' in input string"},
        {"{}金", "Invalid character '金' in input string"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(ErrorOf<JsonException>([&] { JToken::Parse(text); }), error) << text;
        // OptParse turns the same failures into an empty object instead of an exception.
        EXPECT_EQ(JObject::OptParse(text).Count(), 0);
    }
}

TEST(JsonTextTest, NestingIsLimited) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(JToken::Parse(nested(512)).ToString(), nested(512));
    EXPECT_THROW(JToken::Parse(nested(513)), JsonException);
    // The limit has to stop the descent itself: a million levels must end in the same exception as
    // 513, not in an exhausted stack.
    EXPECT_THROW(JToken::Parse(nested(1000000)), JsonException);
}

TEST(JsonTextTest, OneReaderReadsDocumentAfterDocument) {
    JsonReader reader("[1] {}");
    std::string ends;
    while (reader.Read()) ends += reader.EndOfJson() ? 'E' : '-';
    // One mark per token: '[' and 1 give "--", ']' ends the first document with E, then '{' gives
    // '-' and '}' gives E.
    EXPECT_EQ(ends, "--E-E");
    EXPECT_EQ(reader.Token(), JsonToken::None);
}

TEST(JsonTextTest, IndentsWithTabs) {
    const JObject json{{"a", 1}, {"b", JArray{true, "x"}}, {"c", JArray()}};
    // An empty array still breaks the line between its brackets.
    EXPECT_EQ(json.ToFormatString(), "{\n\t\"a\": 1,\n\t\"b\": [\n\t\ttrue,\n\t\t\"x\"\n\t],\n\t\"c\": [\n\t]\n}");
}

// A refused call must leave the writer's text and state as they were. The final {"a":1} holds just
// the accepted calls, which shows that none of the failures left anything behind.
TEST(JsonTextTest, TheWriterRefusesMisuseAndCanCarryOn) {
    JsonWriter writer;
    EXPECT_EQ(ErrorOf<JsonException>([&] { writer.Write(1); }), "Can't add a value here");
    writer.WriteObjectStart();
    EXPECT_EQ(ErrorOf<JsonException>([&] { writer.WriteArrayStart(); }), "Expected a property");
    EXPECT_EQ(ErrorOf<JsonException>([&] { writer.WriteArrayEnd(); }), "Can't close an array here");
    writer.WritePropertyName("a");
    // Once a name is written only its value may follow, so both a second name and the closing
    // brace are refused.
    EXPECT_EQ(ErrorOf<JsonException>([&] { writer.WritePropertyName("b"); }), "Can't add a property here");
    EXPECT_EQ(ErrorOf<JsonException>([&] { writer.WriteObjectEnd(); }), "Can't close an object here");
    writer.Write(1);
    writer.WriteObjectEnd();
    EXPECT_EQ(ErrorOf<JsonException>([&] { writer.WriteArrayStart(); }),
              "A complete JSON symbol has already been written");
    EXPECT_EQ(writer.ToString(), R"({"a":1})");
    // Without the reset the array would be refused, because the finished object still counts as
    // the complete symbol.
    writer.Reset();
    JArray().Write(writer);
    EXPECT_EQ(writer.ToString(), "[]");
}

}  // namespace
}  // namespace twofold
