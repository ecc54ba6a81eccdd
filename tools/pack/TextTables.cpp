/*
 * Gathers translated texts from CSV files into one JSON object per language and table, checking
 * each row on the way. TextCollector does this for all three entry points: AddTable reads and
 * records faults, and Tables hands out the result or throws them all at once. PackTextTables
 * writes the objects, PackFontCharacters reduces them to the distinct characters in use, and
 * ReadCellTexts regroups the texts of table cells by language.
 */
#include "pack/TextTables.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <set>

#include "engine/assets/TextAsset.h"
#include "engine/core/Utf8.h"
#include "engine/storage/Files.h"
#include "foundation/json/Json.h"
#include "foundation/localization/Format.h"
#include "foundation/ui/UnlessFont.h"
#include "pack/Csv.h"

namespace twofold {
namespace {

constexpr std::array kTables{"VornText", "ScriptText", "UIPrefabText"};
// The order matters: cells are found by their index here. Index 0 is the key and 1 is en, against
// which the other languages are compared.
const std::vector<std::string> kColumns{"key", "en", "zh", "zht", "es", "vi"};
// The Chinese characters, which need glyphs the most, lead the default text of UnlessFont.
constexpr std::array kFontLanguages{"zh", "en", "zht", "es", "vi"};

// The placeholders in any order, since word order differs between languages.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 2)) {
        // A doubled brace is an escape, and stepping by two skips both halves. "{0} of {{x}} {1}"
        // gives "{0" and "{1"; the closing brace is left off. Anything between the braces counts,
        // so a differing format makes a differing placeholder.
        if (text[open + 1] != '{') found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

bool IsWellFormed(const std::string& text) {
    // Ten arguments, so the numbers 0 to 9 have a value to take.
    static const std::vector<FormatArg> plenty(10, 0);
    try {
        FormatList(text, plenty);
        return true;
    } catch (const FormatException&) {
        return false;
    }
}

// Faults are collected instead of thrown one by one, so a single run shows every bad row. Only a
// file with the wrong columns or broken CSV stops at once.
class TextCollector {
public:
    // Format texts take numbered placeholders. The texts of table cells name columns instead, which their rows check.
    explicit TextCollector(bool areFormatTexts) : areFormatTexts_(areFormatTexts) {}

    void AddTable(const std::string& folder, const std::string& table) {
        // A table without texts is still written, so that the game finds all three.
        for (size_t column = 1; column < kColumns.size(); ++column) Texts(table, column).Clear();
        for (const std::string& name : Files::List(folder + "/" + table)) {
            if (!name.ends_with(".csv")) continue;
            const Csv csv = Csv::Read(folder + "/" + table + "/" + name);
            if (csv.columns != kColumns)
                throw ContentError(csv.file, 1, fmt::format("the columns must be {}", fmt::join(kColumns, ",")));
            for (const CsvRow& row : csv.rows) AddRow(table, csv.file, row);
        }
    }

    // By resource path, such as "en/ScriptText".
    const std::map<std::string, JObject>& Tables() const {
        // Nothing can be taken out while a fault stands, so callers never write half-checked
        // texts.
        if (!faults_.empty()) throw std::runtime_error(fmt::to_string(fmt::join(faults_, "\n")));
        return tables_;
    }

private:
    // Creates the object at first use. Column 4 of ScriptText, for example, is "es/ScriptText".
    JObject& Texts(const std::string& table, size_t column) { return tables_[kColumns[column] + "/" + table]; }

    void AddRow(const std::string& table, const std::string& file, const CsvRow& row) {
        const std::string& key = row.cells.front();
        const std::string place = fmt::format("{}:{}", file, row.line);
        const auto fault = [&](const std::string& problem) {
            faults_.push_back(fmt::format("{}: {} {}", place, key, problem));
        };

        // The three tables share one dictionary in the game, so a key is unique across them.
        if (const auto [first, isNew] = places_.emplace(key, place); !isNew)
            fault("is already defined at " + first->second);
        for (size_t column = 1; column < kColumns.size(); ++column) {
            const std::string& text = row.cells[column];
            // At most one of these faults is noted per language, the first that applies. For en
            // the last comparison is with itself and cannot fail.
            if (text.empty()) {
                fault("has no text in " + kColumns[column]);
            } else if (areFormatTexts_ && !IsWellFormed(text)) {
                fault("has a malformed placeholder in " + kColumns[column]);
            } else if (Placeholders(text) != Placeholders(row.cells[1])) {
                fault("has other placeholders in " + kColumns[column] + " than in en");
            }
            // Added even after a fault, since Tables will then throw anyway.
            Texts(table, column).Add(key, text);
        }
    }

    bool areFormatTexts_;
    std::map<std::string, JObject> tables_;
    // Maps each key to the file and line of its first definition. `emplace` keeps that entry, so a
    // third definition also points to the first.
    std::map<std::string, std::string> places_;
    std::vector<std::string> faults_;
};

}  // namespace

void PackTextTables(const PackJob& job) {
    // One collector serves all three tables, which is what lets it find a key that two of them
    // share.
    TextCollector collector(true);
    for (const char* table : kTables) collector.AddTable(job.Assets() / "texts", table);
    // Tables is called once, before the first write, so a fault in any table leaves every output
    // file as it was.
    for (const auto& [path, texts] : collector.Tables())
        job.Write(TextAsset::kKind.FileOf(path), texts.ToFormatString());
}

void PackFontCharacters(const PackJob& job) {
    TextCollector collector(true);
    for (const char* table : kTables) collector.AddTable(job.Assets() / "texts", table);
    const auto& tables = collector.Tables();
    const auto cells = ReadCellTexts(job.Assets() / "texts");

    std::string characters;
    std::set<char32_t> seen;
    const auto add = [&](std::string_view text) {
        // The loop has no step of its own, as DecodeUtf8 moves `position` past the character it
        // reads.
        for (size_t position = 0; position < text.size();) {
            const char32_t character = DecodeUtf8(text, position);
            // Control characters such as line breaks need no glyph. `insert` tells whether the
            // character is new, so the order of first appearance is kept.
            if (character >= U' ' && seen.insert(character).second) AppendUtf8(characters, character);
        }
    };
    for (char character = ' '; character <= '~'; ++character) add(std::string_view(&character, 1));
    for (const char* language : kFontLanguages) {
        for (const char* table : kTables) {
            // `at` finds every combination, because AddTable creates an object for each language
            // even when a table has no texts.
            for (const JToken& text : tables.at(fmt::format("{}/{}", language, table))) add(text.AsString());
        }
        // Here a language can be missing, since ReadCellTexts makes an entry only when there is a
        // text to put in it.
        if (const auto texts = cells.find(language); texts != cells.end()) {
            for (const auto& [key, text] : texts->second) add(text);
        }
    }
    job.Write(TextAsset::kKind.FileOf(UnlessFont::kDefaultText), characters);
}

std::map<std::string, std::map<std::string, std::string>> ReadCellTexts(const std::string& folder) {
    TextCollector collector(false);
    collector.AddTable(folder, "Data");
    std::map<std::string, std::map<std::string, std::string>> languages;
    for (const auto& [path, texts] : collector.Tables()) {
        // The path "es/Data" is cut at the slash to give the language "es".
        for (const JToken& text : texts) languages[path.substr(0, path.find('/'))][text.Name()] = text.AsString();
    }
    return languages;
}

}  // namespace twofold
