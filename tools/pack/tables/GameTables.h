#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pack/tables/SourceTable.h"

namespace twofold {

// The tables that the rules read, and the two that ship as resources of their own.
class GameTables {
public:
    // Gives the file of the table with that name.
    using Reader = std::function<Csv(const std::string& name)>;

    // Reads every table and checks its form. Faults throw ContentError.
    explicit GameTables(const Reader& read);

    // One of the Data tables.
    const SourceTable& operator[](const std::string& name) const;

    std::vector<SourceTable> Data;
    SourceTable DiamondPacks;
    SourceTable WordFilter;
};

}  // namespace twofold
