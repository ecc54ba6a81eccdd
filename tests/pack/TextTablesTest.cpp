/*
 * Packs small CSV tables from a temporary folder and checks the text files for each language, the
 * fault messages and the list of font characters. The last test covers PackSecrets, which must
 * refuse an AES key of the wrong length.
 */
#include "pack/TextTables.h"

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "foundation/json/Json.h"
#include "pack/PackSecrets.h"
#include "support/engine/ErrorOf.h"
#include "support/engine/TestPaths.h"

namespace twofold {
namespace {

using testing::HasSubstr;

class TextTablesTest : public testing::Test {
protected:
    std::string Pack(const std::string& rows) {
        folder.Write("assets/texts/ScriptText/Topic.csv", "key,en,zh,zht,es,vi\r\n" + rows);
        return ErrorOf<std::runtime_error>([&] { PackTextTables(job); });
    }

    TempDir folder;
    // Initialised from folder, which therefore has to be declared first.
    PackJob job{.source = folder.Path(), .keys = folder / "keys.json", .out = folder / "out"};
};

TEST_F(TextTablesTest, EachLanguageGetsItsColumn) {
    // Placeholders may change their order between languages, as in the Chinese cells. A quoted
    // cell may hold commas and doubled quotes, and the blank line at the end is no row.
    EXPECT_EQ(Pack("A,{0} of {1},{1}的{0},{1}的{0},\"\"\"{0}\"\", de {1}\",{0}/{1}\n\n"), "no error");
    EXPECT_EQ(JToken::Parse(Files::Read(folder / "out/text/es/ScriptText.txt"))["A"].AsString(), "\"{0}\", de {1}");
    // A table without any source rows still gets its file, with nothing in it.
    EXPECT_EQ(JToken::Parse(Files::Read(folder / "out/text/vi/VornText.txt")).Count(), 0);
}

TEST_F(TextTablesTest, FaultsNameTheirFileAndLine) {
    // Keys must be unique across tables too: TAKEN stands in VornText and is refused in
    // ScriptText.
    folder.Write("assets/texts/VornText/Other.csv", "key,en,zh,zht,es,vi\nTAKEN,a,a,a,a,a\n");
    const std::pair<const char*, const char*> cases[] = {
        {"A,\"two\nlines\",a,a,a,a\nB,a,a,,a,a", "Topic.csv:4: B has no text in zht"},
        {"A,{0},{0},{0},{1},{0}", "Topic.csv:2: A has other placeholders in es"},
        {"A,{0},{0},{0},{0},{0", "Topic.csv:2: A has a malformed placeholder in vi"},
        {"TAKEN,a,a,a,a,a", "Topic.csv:2: TAKEN is already defined at"},
        {"A,one, two,a,a,a,a", "Topic.csv:2: 7 cells for 6 columns"},
        {"A,\"open,a,a,a,a", "Topic.csv:2: a quote is never closed"},
    };
    for (const auto& [rows, fault] : cases) EXPECT_THAT(Pack(rows), HasSubstr(fault));
}

TEST_F(TextTablesTest, TheFontCharactersAreEveryCharacterOfTheTextsOnceChineseFirst) {
    folder.Write("assets/texts/ScriptText/Topic.csv",
                 "key,en,zh,zht,es,vi\nA,Hero,英雄,英雄,Héroe,Anh hùng\nB,\"Sword,\nsharp\",剑,劍,Espada,Kiếm\n");
    folder.Write("assets/texts/Data/Names.csv", "key,en,zh,zht,es,vi\nN,Mage,法师,法師,Mago,Pháp sư\n");
    PackFontCharacters(job);
    std::string ascii;
    for (char character = ' '; character <= '~'; ++character) ascii += character;
    // A character is listed where it first turns up: 法 comes with the simplified texts, so the
    // traditional 法師 adds only 師. The line break inside the quoted cell is left out.
    EXPECT_EQ(Files::Read(folder / "out/text/FontCharacters.txt"), ascii + "英雄剑法师" + "劍師" + "é" + "ùếáư");
}

TEST(PackSecretsTest, AKeyOfTheWrongLengthFailsTheBuild) {
    const TempDir folder;
    const PackJob job{.source = SourceDir(),
                      .keys = folder.Write("keys.json", "{'AESKey':{'key':'short','iv':''}}"),
                      .out = folder / "out"};
    EXPECT_THAT(ErrorOf<std::runtime_error>([&] { PackSecrets(job); }), HasSubstr("keys.json: An AES key must have"));
}

}  // namespace
}  // namespace twofold
