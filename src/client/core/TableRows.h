#pragma once

#include <functional>
#include <string>
#include <utility>

#include "client/core/TableMap.h"
#include "foundation/data/JsonLiteDB.h"

namespace twofold {

// The current row of a table, read by column name.
using TableRow = JsonLiteDB::TableReader;

// Visits every row in table order. A table that the data lacks is an error.
void ForEachRow(const JsonLiteDB& db, const std::string& table, const std::function<void(const TableRow&)>& visit);

// Fills `rows` from the table of its name with Row::FromRow, keyed by the given field.
template <class Row, class Key>
void ReadTable(const JsonLiteDB& db, TableMap<Row, Key>& rows, Key Row::* keyField) {
    ForEachRow(db, rows.Name(), [&](const TableRow& cells) {
        Row row = Row::FromRow(cells);
        const Key key = row.*keyField;
        rows.Add(key, std::move(row));
    });
}

}  // namespace twofold
