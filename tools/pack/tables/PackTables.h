#pragma once

namespace twofold {

struct PackJob;

// Checks assets/tables and writes "Data" and "OfflineIAP" in every language, and "WordFilter".
void PackTables(const PackJob& job);

}  // namespace twofold
