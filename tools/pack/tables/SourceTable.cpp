/*
 * Turns a parsed Csv into a table whose cells fit its schema. The SourceTable constructor matches
 * the header with the schema, then builds a SourceRow from each line, runs CheckCell on its cells
 * and indexes its key. Cells stay text and are parsed again at each read, through the same getters
 * that check them here. Faults leave as a ContentError with the file and a line.
 */
#include "pack/tables/SourceTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace twofold {
namespace {

void CheckCell(const SourceRow& row, const Column& column) {
    // No figure in the tables is ever negative, so that is checked here for all of them.
    std::vector<double> values;
    switch (column.kind) {
        case CellKind::Int: values.push_back(row.Int(column.name)); break;
        case CellKind::Decimal: values.push_back(row.Number(column.name)); break;
        // Only the value counts here, so "5.0" passes as an Amount though not as an Int. The bound
        // is 2^53; beyond it a double cannot tell all neighbouring whole numbers apart.
        case CellKind::Amount:
            values.push_back(row.Number(column.name));
            row.Require(
                values[0] == std::floor(values[0]) && values[0] < std::ldexp(1, std::numeric_limits<double>::digits),
                column.name + " must be a whole number that a double holds exactly");
            break;
        case CellKind::IntList:
            for (const int value : row.Ints(column.name)) values.push_back(value);
            break;
        case CellKind::DecimalList:
            // Cooldowns shrink with the level, so these lists alone may go below zero.
            row.Numbers(column.name);
            break;
        case CellKind::Literal:
        case CellKind::Text: row.Require(!row.Cell(column.name).empty(), column.name + " is empty"); break;
    }
    for (const double value : values) row.Require(value >= 0, column.name + " must not be negative");
}

}  // namespace

// Cells are matched to columns by position, so the row needs at least as many cells as the header.
// With a repeated column name the later cell would replace the earlier, which SourceTable rules
// out first.
SourceRow::SourceRow(const Csv& csv, const CsvRow& row) : file_(csv.file), line_(row.line) {
    for (std::size_t i = 0; i < csv.columns.size(); ++i) cells_[csv.columns[i]] = row.cells[i];
}

int SourceRow::Int(const std::string& column) const {
    return ReadInt(column, Number(column));
}

double SourceRow::Number(const std::string& column) const {
    return ReadNumber(column, Cell(column));
}

std::vector<int> SourceRow::Ints(const std::string& column) const {
    std::vector<int> values;
    for (const double value : Numbers(column)) values.push_back(ReadInt(column, value));
    return values;
}

std::vector<double> SourceRow::Numbers(const std::string& column) const {
    const std::string_view cell = Cell(column);
    std::vector<double> values;
    // An empty cell gives no numbers. The `<=` makes a trailing '|' count as an empty last item,
    // so "3|" fails rather than passing as one number.
    for (std::size_t start = 0; !cell.empty() && start <= cell.size();) {
        const std::size_t end = std::min(cell.find('|', start), cell.size());
        values.push_back(ReadNumber(column, cell.substr(start, end - start)));
        start = end + 1;
    }
    return values;
}

void SourceRow::Require(bool condition, const std::string& problem) const {
    if (!condition) throw ContentError(file_, line_, problem);
}

double SourceRow::ReadNumber(const std::string& column, std::string_view text) const {
    double value = 0;
    const char* last = text.data() + text.size();
    // Parsing must use up the whole text: in fixed format "1e3" stops at the 'e'. from_chars does
    // accept "inf" and "nan", hence the test for a finite value.
    const auto [end, error] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
    Require(error == std::errc() && end == last && std::isfinite(value),
            fmt::format("{}: \"{}\" is not a number", column, text));
    return value;
}

int SourceRow::ReadInt(const std::string& column, double value) const {
    // The game reads list items as integers, so even "1.0" would fail there.
    const bool whole = Cell(column).find('.') == std::string::npos;
    // Comes before the cast, which is undefined for a value outside int. The limit is the same on
    // both sides, so -2147483648 is refused too.
    Require(whole && std::abs(value) <= std::numeric_limits<int>::max(), column + " must be a 32-bit integer");
    return static_cast<int>(value);
}

SourceTable::SourceTable(TableSchema schema, const Csv& csv) : schema_(std::move(schema)), file_(csv.file) {
    // Together the two loops make the header a reordering of the schema's columns, so the reads by
    // column name below find their cells.
    for (const Column& column : schema_.columns) {
        Require(std::ranges::count(csv.columns, column.name) == 1, "needs exactly one column " + column.name);
    }
    for (const std::string& name : csv.columns) {
        Require(std::ranges::count(schema_.columns, name, &Column::name) == 1, "unknown column " + name);
    }
    Require(!csv.rows.empty(), "has no rows");
    for (const CsvRow& line : csv.rows) {
        const SourceRow& row = rows_.emplace_back(csv, line);
        for (const Column& column : schema_.columns) CheckCell(row, column);
        if (schema_.key.empty()) continue;
        // emplace leaves an existing key alone and reports false, which exposes the duplicate.
        // Positions are stored instead of pointers because rows_ moves its elements as it grows.
        row.Require(positions_.emplace(row.Int(schema_.key), rows_.size() - 1).second,
                    fmt::format("{} {} is used twice", schema_.key, row.Cell(schema_.key)));
    }
}

const SourceRow* SourceTable::Find(int key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : &rows_[found->second];
}

const SourceRow& SourceTable::At(int key) const {
    Require(Find(key) != nullptr, fmt::format("needs a row with {} {}", schema_.key, key));
    return *Find(key);
}

const SourceRow& SourceTable::Referenced(int key, const SourceRow& from) const {
    from.Require(Find(key) != nullptr, fmt::format("the table {} has no row {}", schema_.name, key));
    return *Find(key);
}

void SourceTable::Require(bool condition, const std::string& problem) const {
    if (!condition) throw ContentError(file_, 1, problem);
}

// RequireKeysFrom(1001, 3) accepts 1001, 1002, 1003 and further rows that go on from there; the
// final At fails when the table stops at 1002.
void SourceTable::RequireKeysFrom(int first, int count) const {
    int expected = first;
    for (const SourceRow& row : rows_) {
        row.Require(row.Int(schema_.key) == expected,
                    fmt::format("{} must be {}, leaving no gap", schema_.key, expected));
        ++expected;
    }
    At(first + count - 1);
}

}  // namespace twofold
