#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentError.h"

namespace twofold {

struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

// A CSV file (RFC 4180) whose first row names the columns. Blank lines are skipped, and every row must have as
// many cells as there are columns. Faults throw ContentError.
struct Csv {
    static Csv Read(const std::string& file);
    static Csv Parse(std::string_view text, const std::string& file);

    std::string file;
    std::vector<std::string> columns;
    std::vector<CsvRow> rows;
};

}  // namespace twofold
