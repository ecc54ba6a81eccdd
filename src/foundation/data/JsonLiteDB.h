#pragma once

#include <map>

#include "foundation/json/Json.h"

namespace twofold {

// The static game tables, read from a document of the form {"<table>": {"Columes": [names], "Values": [rows]}}.
// The client owns it, and each module walks its own tables:
//
//     for (auto row = db["Hero"]->GetReader(); row.Read();) ids.push_back(row["ID"].AsInt());
class JsonLiteDB {
public:
    class Table;

    // A forward cursor over the rows of a table, which must outlive it. It starts before the first row.
    class TableReader {
    public:
        explicit TableReader(const Table& table) : table_(&table) {}

        bool Read();
        // A cell of the current row. An unknown column gives a None node of that name.
        JToken operator[](std::string_view column) const;
        std::string ToString() const;

    private:
        const Table* table_;
        int index_ = -1;
    };

    class Table {
    public:
        explicit Table(const JObject& json);

        TableReader GetReader() const { return TableReader(*this); }
        int RowsCount() const { return static_cast<int>(values_.size()); }
        // -1 for a column that the table does not have.
        int GetColumeOrdinal(std::string_view name) const;
        // Absent outside the table.
        JToken GetValue(int row, int column) const;
        std::optional<JArray> GetRow(int row) const;

    private:
        std::map<std::string, int, std::less<>> columes_;
        std::vector<JArray> values_;
    };

    // Replaces all tables. A faulty document throws JsonException and leaves the store empty.
    void Load(std::string_view text);
    void Load(const JObject& json);
    void Reset() { tables_.clear(); }

    // Null when there is no such table.
    const Table* operator[](std::string_view name) const;

private:
    std::map<std::string, Table, std::less<>> tables_;
};

// The items of a list cell such as "101|102|103". An empty or absent cell has none, and an item that is not a
// number throws JsonException.
std::vector<std::string> SplitCell(const JToken& cell);
std::vector<int> IntList(const JToken& cell);
std::vector<float> FloatList(const JToken& cell);

}  // namespace twofold
