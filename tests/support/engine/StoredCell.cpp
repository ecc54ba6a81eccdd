/*
 * Upserts one row of prefs.db over its own SQLite connection, which is opened for the call and
 * closed again on success and on failure alike.
 */
#include "support/engine/StoredCell.h"

#include <sqlite3.h>

#include <stdexcept>

namespace twofold {

void SetStoredCell(const std::string& dataDir, const std::string& key, const PreferenceValue& value) {
    const std::string file = dataDir + "/prefs.db";
    sqlite3* database = nullptr;
    // Without the create flag, a missing file is an error and no empty database appears in its
    // place.
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        throw std::runtime_error("Cannot open " + file);
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database,
                       "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // At most one of these three matches. For the empty alternative none does, and SQLite takes a
    // parameter left unbound as NULL.
    if (const auto* number = std::get_if<int64_t>(&value)) sqlite3_bind_int64(statement, 2, *number);
    if (const auto* number = std::get_if<double>(&value)) sqlite3_bind_double(statement, 2, *number);
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    // The outcome is kept until later, because the statement has to be finalized before the
    // connection can close, and both come before the throw.
    const bool written = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    // Closing the last connection folds the journal into the file.
    sqlite3_close(database);
    if (!written) throw std::runtime_error("Cannot write to " + file);
}

}  // namespace twofold
