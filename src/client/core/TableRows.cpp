/*
 * Walks a table with a single reader that moves on at each Read, so a visitor must copy what it
 * needs before returning.
 */
#include "client/core/TableRows.h"

#include <stdexcept>

namespace twofold {

void ForEachRow(const JsonLiteDB& db, const std::string& table, const std::function<void(const TableRow&)>& visit) {
    const JsonLiteDB::Table* rows = db[table];
    if (!rows) throw std::out_of_range("The game data has no table \"" + table + "\"");
    for (TableRow reader = rows->GetReader(); reader.Read();) visit(reader);
}

}  // namespace twofold
