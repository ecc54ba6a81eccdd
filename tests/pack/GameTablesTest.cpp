/*
 * Takes the game's own tables, spoils one thing at a time and checks that the table checks refuse
 * it with a message pointing to the right place. The TablesWith helpers reread the CSV files and
 * change a copy in memory, so each case starts from the shipped data and no file is written. Later
 * tests do the same for skill templates and for the texts and numbers in the finished data
 * document. Many expectations quote rows and values of the shipped tables, so a change to those
 * tables can require a change here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Element.h"
#include "foundation/json/Json.h"
#include "foundation/localization/Culture.h"
#include "pack/TextTables.h"
#include "pack/tables/ShippedTables.h"
#include "pack/tables/TableChecks.h"
#include "support/engine/TestPaths.h"

namespace twofold {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// A change to one cell of the game's own tables, in the row whose first cell is `key`.
struct Edit {
    std::string table;
    std::string key;
    std::string column;
    std::string value;
};

Csv ReadTable(const std::string& name) {
    Csv csv = Csv::Read(SourceDir() + "/assets/tables/" + name + ".csv");
    // Messages begin with this name, so the short form keeps the expected texts independent of the
    // source directory.
    csv.file = name + ".csv";
    return csv;
}

CsvRow& RowOf(Csv& csv, const std::string& key) {
    const auto row = std::ranges::find(csv.rows, key, [](const CsvRow& candidate) { return candidate.cells.front(); });
    // For a key that is not in the table the index equals the number of rows, and at() throws. A
    // mistyped key therefore fails loudly instead of changing nothing.
    return csv.rows.at(row - csv.rows.begin());
}

GameTables TablesWith(const std::string& table, const std::function<void(Csv&)>& change) {
    // GameTables asks this loader for its tables by name, and only the one named is changed.
    return GameTables([&](const std::string& name) {
        Csv csv = ReadTable(name);
        if (name == table) change(csv);
        return csv;
    });
}

GameTables TablesWith(const Edit& edit) {
    return TablesWith(edit.table, [&](Csv& csv) {
        // The column is looked up by its heading, and at() rejects an unknown one just as RowOf
        // rejects an unknown key.
        RowOf(csv, edit.key).cells.at(std::ranges::find(csv.columns, edit.column) - csv.columns.begin()) = edit.value;
    });
}

std::string PlaceOf(const Edit& edit) {
    // The place is taken from the unedited table, because an edit may replace the key itself: once
    // the ID 1002 has become 1001, the row could no longer be found.
    Csv csv = ReadTable(edit.table);
    return csv.file + ":" + std::to_string(RowOf(csv, edit.key).line) + ": ";
}

CellTexts TextsIn(const std::string& language, std::string_view culture) {
    return {ReadCellTexts(SourceDir() + "/assets/texts").at(language), &Culture::Named(culture)};
}

TEST(GameTables, ABrokenCellIsRefusedWithItsFileAndLine) {
    // Each case pairs an edit with a piece of the expected message, so that a refusal by some
    // other rule does not pass. The three bad attr_HP values show the steps: 12x is no number, 1.5
    // is a number but not whole, and 3000000000 is whole but above 2147483647. In 101| the
    // separator leaves an empty last entry, which is no number either.
    const std::pair<Edit, std::string> cases[] = {
        {{"Hero", "1002", "attr_HP", "12x"}, "not a number"},
        {{"Hero", "1002", "attr_HP", "1.5"}, "32-bit integer"},
        {{"Hero", "1002", "attr_HP", "3000000000"}, "32-bit integer"},
        {{"Hero", "1002", "attr_Armor", "-1"}, "negative"},
        {{"Hero", "1002", "ID", "1001"}, "used twice"},
        {{"Hero", "1002", "Lv", "3"}, "profession x 1000"},
        {{"Hero", "6001", "attr_MoveSpeed", "0"}, "at least 1"},
        {{"Hero", "1002", "SkillID", "101|"}, "not a number"},
        {{"Hero", "1002", "SkillID", "102|101|103|104"}, "one skill list"},
        {{"Hero", "6001", "SkillID", "101"}, "another profession"},
        {{"Hero", "6001", "SkillID", "999"}, "Skill has no row 999"},
        {{"Skill", "101", "UnlockLevel", "2"}, "first skill"},
        {{"Skill", "102", "AttackParam", "100|5"}, "three numbers"},
        {{"Skill", "102", "CDTime", "5|-0.1|0"}, "stay positive"},
        {{"Skill", "104", "Param1", "25|1|0"}, "under 100"},
        {{"BuyHeroLv", "1", "Price", "1400"}, "first card"},
        {{"BuyHeroLv", "20", "Price", "1"}, "never fall"},
        {{"BuyHeroLv", "20", "BuyLevel", "21"}, "between 1 and"},
        {{"BuyHeroLv", "20", "BuyLevel", "11"}, "lags"},
        {{"Map", "1006", "MapID", "1300"}, "no gap"},
        {{"Map", "1008", "MapType", "0"}, "every fourth"},
        {{"Map", "1002", "Enemy0", "1001"}, "not an enemy"},
        {{"Map", "1002", "HPParam", "0.001"}, "at least 1"},
        {{"Map", "1002", "HPParam", "999999999"}, "overflow"},
        {{"Map", "1002", "EnemyLevel", "21"}, "able to hit"},
        {{"Map", "1004", "AttackParam", "50"}, "lone level-1 Soldier"},
        {{"Map", "1004", "EnemyLevel", "2"}, "lone level-1 Soldier"},
        {{"Map", "1200", "OutGold", "200000000"}, "overflows"},
        {{"PVE", "1001", "HPParam", "100"}, "dungeon tutorial"},
        {{"PVE", "1011", "Chapters", "1"}, "level 1 of chapter 2"},
        {{"EquipAttr", "7", "MoveSpeed", "1"}, "every worn piece"},
        {{"EquipData", "102", "HandType", "0"}, "could hold"},
        {{"EquipGrade", "2", "AttrCount", ""}, "need an entry"},
        {{"Transfer", "1101", "Exp", "0"}, "start at 10"},
        {{"Transfer", "1203", "Exp", "990"}, "one threshold"},
        {{"Transfer", "1103", "SkillAdd1", "1101"}, "consecutive"},
        {{"TransferAttr", "1110", "Attack", "99999999"}, "overflow"},
        {{"TransferSkill", "11111", "SkillID", "201"}, "this profession's"},
        {{"Task", "1001", "Goal", "1008"}, "first boss"},
        {{"Task", "1002", "Goal", "1007"}, "boss level"},
        {{"Task", "3001", "Reward", "10"}, "pays 5"},
        {{"Task", "4002", "Goal", "20"}, "goal 30"},
        {{"PVPRank", "3", "FlagIndex", "0"}, "count from 1"},
    };
    for (const auto& [edit, problem] : cases) {
        // Both reading the tables and checking them happen inside the lambda, so a refusal may
        // come from either. Rules that compare several rows must also blame the edited one: a
        // repeated ID is reported at the row that was changed.
        EXPECT_THAT([&] { CheckTables(TablesWith(edit)); },
                    ThrowsMessage<ContentError>(AllOf(StartsWith(PlaceOf(edit)), HasSubstr(problem))))
            << edit.table << " " << edit.column << " = " << edit.value;
    }
}

TEST(GameTables, AMissingRowOrColumnIsRefused) {
    // Returns the message of the refusal, or the word accepted. Any exception other than a
    // ContentError passes through and fails the test.
    const auto refusal = [](const std::string& table, const std::function<void(Csv&)>& change) -> std::string {
        try {
            CheckTables(TablesWith(table, change));
        } catch (const ContentError& error) {
            return error.what();
        }
        return "accepted";
    };
    const auto without = [](const std::string& key) {
        return
            [key](Csv& csv) { std::erase_if(csv.rows, [&](const CsvRow& row) { return row.cells.front() == key; }); };
    };
    // The shipped tables must pass unchanged, or the refusals below would prove nothing. No table
    // has an empty name, so the empty function is never called.
    EXPECT_EQ(refusal("", {}), "accepted");
    EXPECT_EQ(refusal("Hero", without("3050")), "Hero.csv:1: needs a row with ID 3050");
    EXPECT_EQ(refusal("BuyHeroLv", without("50")), "BuyHeroLv.csv:1: needs a row with MaxHeroLevel 50");
    // Without 1201 the table ends at 1200, which is a fourth level and so not a normal one.
    EXPECT_THAT(refusal("Map", without("1201")), HasSubstr("last level must be a normal one"));
    EXPECT_THAT(refusal("PrizeRare", without("205")), HasSubstr("pool 2 needs a prize of grade 4"));
    EXPECT_THAT(refusal("EquipData", without("501")), HasSubstr("slot 4 needs a kind"));
    EXPECT_THAT(refusal("Task", without("3004")), HasSubstr("10 activity tasks"));
    EXPECT_THAT(refusal("Transfer", without("5210")), HasSubstr("2 paths of 10 levels"));
    // Renaming the last heading takes away the column that is asked for.
    EXPECT_EQ(refusal("Map", [](Csv& csv) { csv.columns.back() += "s"; }),
              "Map.csv:1: needs exactly one column Offine");
}

TEST(GameTables, ASkillTemplateThatCannotWorkIsRefused) {
    const GameTables tables(ReadTable);
    // Stands in for the Archer's arrow.
    const auto check = [&](const std::string& parts) {
        // Every other skill gets a plain SkillBase, so a refusal can only come from the parts
        // under test. The whole template is one line of text, hence the line number 1 in the
        // messages.
        CheckSkillTemplates(tables, [&](const std::string& path) {
            const bool isArrow = path == "Skills/Skill201";
            return Element::Parse({path, "Skill.xml", "<node>" + (isArrow ? parts : "<SkillBase/>") + "</node>"});
        });
    };
    // The parts are fitted to the arrow's row in the shipped Skill table: its Param1 is empty, so
    // a second argument slot has nothing to read. In the last case a speed of 20 for 0.1 seconds
    // covers just 2 cells.
    const std::pair<std::string, std::string> cases[] = {
        {"", "needs a SkillBase"},
        {R"(<SkillBase ArgTypes="Time"/>)", "Skill.xml:1: Time does not work in argument slot 0"},
        {R"(<SkillBase ArgTypes="Attack|Time"/>)", "Param1 is empty"},
        {R"(<SkillBase/><SkillAffectDamageTime Interval="0"/>)", "Interval must be positive"},
        {R"(<SkillBase/><SkillAffectAddAttackRate/>)", "haste needs"},
        {R"(<SkillBase/><SkillConditionSlot speed="20"/><SkillAffectDamageTimes/>)", "a homing shot ends"},
        {R"(<SkillBase AutoDespawnTime="0.1"/><SkillConditionSlot speed="20"/>)", "flies only 2 cells"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { check(refused.first); }, ThrowsMessage<ContentError>(HasSubstr(refused.second)));
    }
}

TEST(GameTables, TextsQuoteTheirRowInTheLanguagesOwnNumbers) {
    // The effect is set here so that the expected text does not depend on the shipped value.
    // Spanish writes it as 0,75, and the form with a percent sign multiplies it by 100.
    const GameTables tables = TablesWith({"TransferSkill", "11221", "SkillEffect", "0.75"});
    CellTexts texts = TextsIn("es", "es-ES");
    texts.byKey.at("ABILITY_HEAVY_SLASH_STUN") = "{SkillEffect} s o {SkillEffect%}";
    EXPECT_THAT(DataDocument(tables, texts), HasSubstr("\"0,75 s o 75%\""));

    // The row has no column called Seconds, so the placeholder cannot be filled and is named in
    // the refusal.
    texts.byKey.at("ABILITY_HEAVY_SLASH_STUN") = "{Seconds}";
    EXPECT_THAT([&] { DataDocument(tables, texts); }, ThrowsMessage<ContentError>(HasSubstr("{Seconds}")));

    const Edit unknownKey{"Hero", "6001", "Name", "NOBODY"};
    // The text with {Seconds} is still in place, so the unknown hero name has to be found before
    // it. The message is compared in full, including file and line.
    EXPECT_THAT([&] { DataDocument(TablesWith(unknownKey), texts); },
                ThrowsMessage<ContentError>(PlaceOf(unknownKey) + "there is no text NOBODY"));
}

TEST(GameTables, LargePricesShipExactly) {
    // The price is far beyond 32 bits and needs all twelve digits, so a shortened form such as
    // 1.23457e+11 would be noticed. A double holds it exactly, being well below 2 to the power of
    // 53.
    const GameTables tables = TablesWith({"BuyHeroLv", "50", "Price", "123456789012"});
    const JObject data = JObject::Parse(DataDocument(tables, TextsIn("en", "en-US"))).value();
    EXPECT_EQ(data.Get("BuyHeroLv.Columes.2").AsString(), "Price");
    // Rows and columns count from 0, so 49 is the fiftieth row and 2 the Price column checked just
    // before.
    EXPECT_EQ(data.Get("BuyHeroLv.Values.49.2").AsDouble(), 123456789012.0);
}

}  // namespace
}  // namespace twofold
