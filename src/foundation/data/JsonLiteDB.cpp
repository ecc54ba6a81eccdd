/*
 * Loads named tables from JSON and serves their cells by row and column. Each table maps column
 * names to positions once, and a reader then looks a name up there for every cell it fetches. List
 * cells are split at bars into texts, which the number lists parse one by one.
 */
#include "foundation/data/JsonLiteDB.h"

#include <algorithm>

#include "foundation/localization/Format.h"
#include "foundation/localization/ParseValue.h"

namespace twofold {
namespace {

template <class Number, class Parser>
std::vector<Number> NumberList(const JToken& cell, Parser parse) {
    std::vector<Number> numbers;
    for (const std::string& item : SplitCell(cell)) {
        const std::optional<Number> number = parse(item);
        // One bad item fails the whole list, so a caller never gets a shortened one.
        if (!number) throw JsonException(Format("\"{0}\" in the list \"{1}\" is not a number", item, cell.ToString()));
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

bool JsonLiteDB::TableReader::Read() {
    // The index starts at -1, so the first call moves to row 0; a cell read before that is absent.
    return ++index_ < table_->RowsCount();
}

JToken JsonLiteDB::TableReader::operator[](std::string_view column) const {
    const int ordinal = table_->GetColumeOrdinal(column);
    return ordinal < 0 ? JNone(column) : table_->GetValue(index_, ordinal);
}

std::string JsonLiteDB::TableReader::ToString() const {
    return JToken(table_->GetRow(index_)).ToString();
}

JsonLiteDB::Table::Table(const JObject& json) {
    for (const JToken& name : json["Columes"].AsArray()) {
        // The map's size before the insertion is the column's position: 0, 1, 2 and so on. A
        // repeated name would shift that count against the cells, so it throws.
        if (!columes_.emplace(name.AsString(), static_cast<int>(columes_.size())).second) {
            throw JsonException(Format("The table \"{0}\" has two columns \"{1}\"", json.Name(), name.AsString()));
        }
    }
    for (const JToken& row : json["Values"].AsArray()) values_.push_back(row.AsArray());
}

int JsonLiteDB::Table::GetColumeOrdinal(std::string_view name) const {
    const auto found = columes_.find(name);
    return found == columes_.end() ? -1 : found->second;
}

JToken JsonLiteDB::Table::GetValue(int row, int column) const {
    const std::optional<JArray> cells = GetRow(row);
    // A row may be shorter than the list of columns; its missing cells come back as an empty
    // token.
    return cells && column >= 0 && column < cells->Count() ? (*cells)[column] : JToken();
}

std::optional<JArray> JsonLiteDB::Table::GetRow(int row) const {
    if (row < 0 || row >= RowsCount()) return std::nullopt;
    return values_[static_cast<size_t>(row)];
}

void JsonLiteDB::Load(std::string_view text) {
    // Clears before parsing, so that a text that does not parse leaves no old tables behind.
    Reset();
    Load(JToken::Parse(text).AsObject());
}

void JsonLiteDB::Load(const JObject& json) {
    Reset();
    decltype(tables_) loaded;
    // The tables are built aside, so a throw halfway leaves none of them in the store.
    for (const JToken& table : json) loaded.emplace(table.Name(), Table(table.AsObject()));
    tables_ = std::move(loaded);
}

const JsonLiteDB::Table* JsonLiteDB::operator[](std::string_view name) const {
    const auto found = tables_.find(name);
    // Points into the map, so the next Load or Reset leaves it dangling, along with readers made
    // from it.
    return found == tables_.end() ? nullptr : &found->second;
}

std::vector<std::string> SplitCell(const JToken& cell) {
    // A list of one item may have been stored as a number, whose text must not follow the interface language.
    const std::string text =
        cell.IsValue() ? std::visit([](const auto& value) { return ToInvariantText(value); }, cell.AsValue()) : "";
    std::vector<std::string> items;
    // The bound includes the text's size so that a closing bar yields a last empty item: "1|2|"
    // gives "1", "2" and "". For "1|2" the start ends at 4, past the size of 3.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find('|', start), text.size());
        items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

std::vector<int> IntList(const JToken& cell) {
    return NumberList<int>(cell, ParseInt);
}

std::vector<float> FloatList(const JToken& cell) {
    return NumberList<float>(cell, [](std::string_view item) { return ParseFloat(item); });
}

}  // namespace twofold
