#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pack/Csv.h"

namespace twofold {

enum class CellKind {
    Int,
    // A whole number that may be too large for an int.
    Amount,
    Decimal,
    // Numbers separated by '|'; may be empty.
    IntList,
    DecimalList,
    // Shipped as it stands.
    Literal,
    // The key of a text, shipped in the player's language.
    Text,
};

struct Column {
    std::string name;
    CellKind kind = CellKind::Int;
};

// What one of the game's tables must look like.
struct TableSchema {
    std::string name;
    // The column that tells rows apart; empty when there is none.
    std::string key;
    std::vector<Column> columns;
};

// One line of a table's file, read by column name.
class SourceRow {
public:
    SourceRow(const Csv& csv, const CsvRow& row);

    bool Has(const std::string& column) const { return cells_.contains(column); }
    const std::string& Cell(const std::string& column) const { return cells_.at(column); }
    int Int(const std::string& column) const;
    double Number(const std::string& column) const;
    std::vector<int> Ints(const std::string& column) const;
    std::vector<double> Numbers(const std::string& column) const;

    // Throws a ContentError that points at this line unless the condition holds.
    void Require(bool condition, const std::string& problem) const;

private:
    double ReadNumber(const std::string& column, std::string_view text) const;
    int ReadInt(const std::string& column, double value) const;

    std::string file_;
    int line_;
    std::map<std::string, std::string> cells_;
};

// A table's file, known to have its schema's columns, cells of the right kinds, unique keys and at least one row.
class SourceTable {
public:
    SourceTable(TableSchema schema, const Csv& csv);

    const TableSchema& Schema() const { return schema_; }
    const std::vector<SourceRow>& Rows() const { return rows_; }

    // Null when no row has that key.
    const SourceRow* Find(int key) const;
    // A row that the game cannot do without.
    const SourceRow& At(int key) const;
    // The row that another one refers to; the other one is blamed when it is missing.
    const SourceRow& Referenced(int key, const SourceRow& from) const;

    // For faults of the table as a whole, which are reported at its first line.
    void Require(bool condition, const std::string& problem) const;
    // Keys count up from `first` in file order, in at least `count` rows.
    void RequireKeysFrom(int first, int count) const;

private:
    TableSchema schema_;
    std::string file_;
    std::vector<SourceRow> rows_;
    std::map<int, std::size_t> positions_;
};

}  // namespace twofold
