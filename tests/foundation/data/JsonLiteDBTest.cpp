/*
 * Loads tables from a JSON text and walks their rows by column name, then checks how cells holding
 * lists are split into numbers. A reader starts before the first row, so Read has to succeed
 * before a cell can be found.
 */
#include "foundation/data/JsonLiteDB.h"

#include <gtest/gtest.h>

#include "support/foundation/ScopedCulture.h"

namespace twofold {
namespace {

// The second row is shorter than the column list, which is allowed. The key must be spelled
// 'Columes', as the loader looks for exactly that.
constexpr std::string_view kHeroes = "{'Hero':{'Columes':['ID','Name'],'Values':[[1,'a'],[2]]}}";

TEST(JsonLiteDBTest, AReaderWalksTheRowsByColumnName) {
    JsonLiteDB db;
    db.Load(kHeroes);
    EXPECT_EQ(db["hero"], nullptr);
    auto row = db["Hero"]->GetReader();
    EXPECT_TRUE(row["ID"].IsAbsent());
    ASSERT_TRUE(row.Read());
    EXPECT_EQ(row["Name"].AsString(), "a");
    EXPECT_EQ(row["Unknown"].Name(), "Unknown");
    ASSERT_TRUE(row.Read());
    EXPECT_EQ(row.ToString(), "[2]");
    EXPECT_TRUE(row["Name"].IsAbsent());
    EXPECT_FALSE(row.Read());
}

TEST(JsonLiteDBTest, AFaultyDocumentLeavesNoTables) {
    // In the second text Hero is sound and only B is faulty, yet neither Hero nor the table loaded
    // earlier may remain.
    for (const char* text : {"[]", "{'Hero':{'Columes':[],'Values':[]},'B':1}", "{'A':{'Values':[]}}",
                             "{'A':{'Columes':['x','x'],'Values':[]}}", "{'A':{'Columes':[],'Values':[1]}}"}) {
        JsonLiteDB db;
        db.Load(kHeroes);
        EXPECT_THROW(db.Load(text), JsonException) << text;
        EXPECT_EQ(db["Hero"], nullptr);
    }
}

TEST(JsonLiteDBTest, ListCellsReadTheSameInEveryLanguage) {
    // Spanish writes decimals with a comma, so parsing by the current culture would misread 0.5.
    const ScopedCulture spanish("es-ES");
    EXPECT_EQ(FloatList("0.5|2"), (std::vector{0.5f, 2.f}));
    EXPECT_EQ(FloatList(0.5f), std::vector{0.5f});
    EXPECT_TRUE(IntList("").empty());
    EXPECT_TRUE(IntList(JToken()).empty());
    EXPECT_THROW(IntList("1||2"), JsonException);
}

}  // namespace
}  // namespace twofold
