/*
 * Maps a sample struct to JSON and back and pins down what is accepted, what is refused and with
 * which message. The struct lists its members in Describe, and the mapper uses that list in both
 * directions, writing properties ahead of fields. Importers and exporters are registered globally,
 * so a test that adds them has to remove them again before it ends.
 */
#include "foundation/json/JsonMapper.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "foundation/json/Json.h"
#include "foundation/util/DateTime.h"
#include "support/engine/ErrorOf.h"

namespace twofold {
namespace mapped {

enum class Slot { Weapon = 1, Ring = 5 };

// Has one member for each shape the mapper handles, including a map with enum keys, optional
// elements and a pointer to its own type.
struct Knight {
    static void Describe(JsonMembers<Knight>& members) {
        members.Field("Name", &Knight::name);
        members.Field("Gold", &Knight::gold);
        members.Field("Rank", &Knight::rank);
        members.Field("Luck", &Knight::luck);
        members.Field("Born", &Knight::born);
        members.Field("Best", &Knight::best);
        members.Field("Gear", &Knight::gear);
        members.Field("Squire", &Knight::squire);
        // The accessors given decide the direction. Level goes both ways, Title has only a getter
        // and is written but not read, and Secret has only a setter and is read but never written.
        members.Property("Level", &Knight::Level, &Knight::SetLevel);
        members.Property("Title", &Knight::Title);
        members.Property("Secret", &Knight::SetSecret);
    }

    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    std::string Title() const { return "Sir " + name; }
    void SetSecret(const std::string& value) { secret = value; }

    std::string name;
    int64_t gold = 0;
    uint8_t rank = 0;
    double luck = 0;
    DateTime born;
    Slot best = Slot::Weapon;
    std::map<Slot, std::vector<std::optional<float>>> gear;
    std::shared_ptr<Knight> squire;
    int level = 0;
    std::string secret;
};

}  // namespace mapped

// A specialization cannot be declared inside mapped, since the template belongs to the namespace
// around it, so mapped is closed first. The names serve for map keys; as a plain value a Slot is
// written as its number.
template <>
struct JsonEnumNames<mapped::Slot> {
    static constexpr std::pair<mapped::Slot, std::string_view> kNames[] = {{mapped::Slot::Weapon, "Weapon"},
                                                                           {mapped::Slot::Ring, "Ring"}};
};

namespace {

using mapped::Knight;

// Gives the message of a failed read, or "no error" if the text could be read.
std::string ReadError(std::string_view text) {
    return ErrorOf<std::runtime_error>([&] { JsonMapper::ToObject<Knight>(text); });
}

TEST(JsonMapperTest, ReadsAndWritesEveryShapeWithPropertiesFirst) {
    // Luck shows that an integer may fill a double, and comes back as 2.0. The text for Title is
    // passed over without an error.
    const auto knight = JsonMapper::ToObject<Knight>(
        "{'Name':'Kay','Gold':7,'Rank':3,'Luck':2,'Born':'02/29/2024 13:05:09','Best':5,'Gear':{'Ring':[1.5,null]},"
        "'Squire':null,'Level':4,'Title':'ignored','Secret':'s'}");
    EXPECT_EQ(knight->secret, "s");
    EXPECT_EQ(JsonMapper::ToJson(*knight),
              R"({"Level":4,"Title":"Sir Kay","Name":"Kay","Gold":7,"Rank":3,"Luck":2.0,"Born":"02/29/2024 13:05:09",)"
              R"("Best":5,"Gear":{"Ring":[1.5,null]},"Squire":null})");
    // An empty text gives no object at all rather than one with default values.
    EXPECT_FALSE(JsonMapper::ToObject<Knight>(""));

    // Numbers that no reader would take are written as 0.
    Knight unlucky = *knight;
    unlucky.luck = std::numeric_limits<double>::quiet_NaN();
    unlucky.gear[mapped::Slot::Ring] = {-std::numeric_limits<float>::infinity()};
    const std::string written = JsonMapper::ToJson(unlucky);
    EXPECT_NE(written.find(R"("Luck":0.0,)"), std::string::npos) << written;
    EXPECT_EQ(JToken::Parse(written)["Gear"]["Ring"].ToString(), "[0.0]");
}

TEST(JsonMapperTest, AnUnknownMemberIsSkippedWithItsWholeValue) {
    // The value 'Name' must not be taken for the member of that name, nor the nested Level for the
    // one of the knight. Only Gold may arrive.
    constexpr std::string_view kText = "{'Odd':'Name','Deep':{'Level':9,'x':[{},[1]]},'Gold':3}";
    const auto knight = JsonMapper::ToObject<Knight>(kText);
    EXPECT_EQ(knight->level, 0);
    EXPECT_EQ(knight->gold, 3);

    JsonReader strict(kText);
    // Skipping is the default of a reader and has to be switched off for unknown members to count
    // as errors.
    strict.SetSkipNonMembers(false);
    EXPECT_EQ(ErrorOf<JsonException>([&] { JsonMapper::ToObject<Knight>(strict); }),
              "The type twofold::mapped::Knight doesn't have the property 'Odd'");
}

TEST(JsonMapperTest, ValuesThatDoNotFitAreRefused) {
    // A number with decimals arrives as a float, and there is no conversion from that to double,
    // although an integer would do.
    EXPECT_EQ(ReadError("{'Luck':1.5}"), "Can't assign value '1.5' (type float) to type double");
    EXPECT_EQ(ReadError("{'Level':null}"), "Can't assign null to an Instance of type int");
    EXPECT_EQ(ReadError("[]"), "Type twofold::mapped::Knight can't act as an array");
    // A uint8_t ends at 255, so 256 is refused instead of wrapping to 0.
    EXPECT_EQ(ReadError("{'Rank':256}"), "256 does not fit in unsigned char");
    EXPECT_EQ(ReadError("{'Born':'02/30/2024 00:00:00'}"), "'02/30/2024 00:00:00' is not a date and time");
    // Enum names are case-sensitive. The message says int because that is the type underlying
    // Slot.
    EXPECT_EQ(ReadError("{'Gear':{'ring':[]}}"), "Can't use 'ring' as a key of type int");
}

TEST(JsonMapperTest, ACycleEndsAtTheDepthLimit) {
    const auto knight = std::make_shared<Knight>();
    // The knight is its own squire, so writing it would go on forever without the limit.
    knight->squire = knight;
    EXPECT_TRUE(ErrorOf<JsonException>([&] { JsonMapper::ToJson(knight); }).starts_with("Max allowed object depth"));
    // The knight holds a reference to itself and would never be freed unless the cycle is broken
    // here.
    knight->squire.reset();
}

TEST(JsonMapperTest, CustomConvertersWinUntilTheyAreUnregistered) {
    const std::vector<DateTime> dates{{2024, 1, 2}};
    // The exporter takes precedence over the built-in date format and also applies to dates inside
    // a vector.
    JsonMapper::RegisterExporter<DateTime>([](const DateTime& time, JsonWriter& writer) { writer.Write(time.Year); });
    // This supplies the missing step from float to double, so the text refused in an earlier test
    // is now accepted.
    JsonMapper::RegisterImporter<float, double>([](float value) { return double{value}; });
    EXPECT_EQ(JsonMapper::ToJson(dates), "[2024]");
    EXPECT_EQ(ReadError("{'Luck':1.5}"), "no error");

    // Removing the custom converters brings the built-in behaviour back, both the date text and
    // the refusal of 1.5.
    JsonMapper::UnregisterExporters();
    JsonMapper::UnregisterImporters();
    EXPECT_EQ(JsonMapper::ToJson(dates), R"(["01/02/2024 00:00:00"])");
    EXPECT_NE(ReadError("{'Luck':1.5}"), "no error");
}

}  // namespace
}  // namespace twofold
