/*
 * Splits CSV text into rows of cells and checks them against the row of column names. Parse drives
 * a scanner that eats the text from the front: FindRow skips to the next row, then ReadRow takes
 * it. Line numbers are counted along the way so that faults can name their place.
 */
#include "pack/Csv.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/Files.h"

namespace twofold {
namespace {

// Holds views and a reference only, so the text and the file name must outlive it.
class RowScanner {
public:
    RowScanner(std::string_view text, const std::string& file) : text_(text), file_(file) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        Take(kByteOrderMark);
    }

    // Skips blank lines and tells whether a row follows.
    bool FindRow() {
        while (TakeLineEnd()) continue;
        return !text_.empty();
    }

    CsvRow ReadRow() {
        // The line is noted before the cells are read, so a row whose quoted cell spans lines is
        // reported where it starts.
        CsvRow row{.line = line_, .cells = {}};
        do {
            row.cells.push_back(Take("\"") ? ReadQuotedCell() : ReadUpTo(",\r\n"));
        } while (Take(","));
        // An unquoted cell stops only at a comma, a line end or the end of the text, so anything
        // else here follows a closing quote, as in "a"b. The last row needs no line end.
        if (!text_.empty() && !TakeLineEnd())
            throw ContentError(file_, line_, "a cell goes on after its closing quote");
        return row;
    }

private:
    bool Take(std::string_view prefix) {
        if (!text_.starts_with(prefix)) return false;
        text_.remove_prefix(prefix.size());
        return true;
    }

    bool TakeLineEnd() {
        // The pair is tried first; otherwise a Windows line end would count as two lines.
        if (!Take("\r\n") && !Take("\n") && !Take("\r")) return false;
        ++line_;
        return true;
    }

    std::string ReadUpTo(std::string_view stops) {
        // When no stop is found, `find_first_of` gives npos and the whole rest is taken.
        std::string part(text_.substr(0, text_.find_first_of(stops)));
        text_.remove_prefix(part.size());
        return part;
    }

    std::string ReadQuotedCell() {
        // The opening quote is already taken. From a""b",c this reads a, then a doubled quote and
        // b, giving a"b and leaving ,c.
        std::string cell = ReadUpTo("\"");
        while (Take("\"\"")) cell += '"' + ReadUpTo("\"");
        if (!Take("\"")) throw ContentError(file_, line_, "a quote is never closed");
        line_ += static_cast<int>(std::ranges::count(cell, '\n'));
        return cell;
    }

    std::string_view text_;
    const std::string& file_;
    int line_ = 1;
};

}  // namespace

Csv Csv::Read(const std::string& file) {
    return Parse(Files::Read(file), file);
}

Csv Csv::Parse(std::string_view text, const std::string& file) {
    RowScanner scanner(text, file);
    if (!scanner.FindRow()) throw ContentError(file, 1, "the row of column names is missing");
    Csv csv{.file = file, .columns = scanner.ReadRow().cells, .rows = {}};
    while (scanner.FindRow()) {
        CsvRow row = scanner.ReadRow();
        if (row.cells.size() != csv.columns.size()) {
            throw ContentError(file, row.line,
                               fmt::format("{} cells for {} columns (a text with a comma needs quotes)",
                                           row.cells.size(), csv.columns.size()));
        }
        csv.rows.push_back(std::move(row));
    }
    return csv;
}

}  // namespace twofold
