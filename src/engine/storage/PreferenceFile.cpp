#include "engine/storage/PreferenceFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "engine/storage/Files.h"

namespace twofold {
namespace {

constexpr off_t kSmallestDatabase = 512;
constexpr int kMostJournalPages = 250;

// SQLite would take a stump of a file for a new database and write over it.
bool IsStump(const std::string& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && status.st_size > 0 && status.st_size < kSmallestDatabase;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

PreferenceValue ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        default: return ColumnText(row, column);
    }
}

struct BindParameter {
    sqlite3_stmt* statement;
    int index;

    void operator()(std::monostate) const {}
    void operator()(int64_t value) const { sqlite3_bind_int64(statement, index, value); }
    void operator()(double value) const { sqlite3_bind_double(statement, index, value); }
    void operator()(const std::string& text) const { (*this)(std::string_view(text)); }
    // The text must outlive the step.
    void operator()(std::string_view text) const {
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
};

}  // namespace

PreferenceFile::FolderLock::FolderLock(const std::string& folder) {
    Files::CreateFolder(folder);
    if (access(folder.c_str(), R_OK | W_OK | X_OK) == 0)
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw StorageError(fmt::format("Cannot write to the data folder {}: {}", folder, std::strerror(errno)));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw StorageError(fmt::format("Another copy of the game is already using the data folder {}", folder));
    }
}

PreferenceFile::FolderLock::~FolderLock() {
    close(descriptor_);
}

PreferenceFile::PreferenceFile(const std::string& dataDir, PreferenceList& values)
    : path_(dataDir + "/prefs.db"), lock_(dataDir), database_(nullptr, sqlite3_close) {
    if (IsStump(path_)) FailAsDamaged("it is cut short");
    if (Files::Exists(path_) && access(path_.c_str(), R_OK | W_OK) != 0) {
        throw StorageError(fmt::format("Cannot write to {}: {}", path_, std::strerror(errno)));
    }
    const int hasJournal = Files::Exists(path_ + "-wal");
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(database);
    if (status != SQLITE_OK) Fail();

    // Closing would fold a journal left by a crash into the file, which must not happen to a damaged one.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, hasJournal, nullptr);
    PreferenceList stored = ReadAll();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // For a new file: large pages make a commit of thousands of changes take far fewer writes.
    Execute("PRAGMA page_size = 16384");
    // With these a commit does not wait for the disk, and a power cut costs the last moments but never the file.
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    // Room (in KiB) for all of a large save, so that a commit of thousands of changes writes each page only once.
    Execute("PRAGMA cache_size = -32768");
    // Wiping what is replaced would only add pages to write.
    Execute("PRAGMA secure_delete = OFF");
    sqlite3_wal_hook(
        database,
        [](void* journalPages, sqlite3*, const char*, int pages) {
            *static_cast<int*>(journalPages) = pages;
            return SQLITE_OK;
        },
        &journalPages_);
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    values = std::move(stored);
}

PreferenceList PreferenceFile::ReadAll() {
    if (Execute("PRAGMA integrity_check(1)") != PreferenceValue("ok")) FailAsDamaged("it fails the integrity check");
    PreferenceList values;
    const bool isNew = IsMissing(Execute("SELECT name FROM sqlite_master"));
    if (isNew) return values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Step(rows)) {
        values.emplace_back(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
        // A removed key loses its row, so the store never writes a NULL value.
        if (IsMissing(values.back().second)) FailAsDamaged(fmt::format("the value of {} is NULL", values.back().first));
    }
    return values;
}

void PreferenceFile::Tidy() {
    if (journalPages_ >= kMostJournalPages) sqlite3_wal_checkpoint(database_.get(), nullptr);
}

void PreferenceFile::Write(const std::vector<PreferenceChange>& changes) {
    // SQLite would fold the journal in at the end of the commit that filled it, making the longest frames longer still.
    Tidy();
    try {
        Execute("BEGIN IMMEDIATE");
        // A plain update finds its row once, where an insert that turns into one looks for it twice.
        const Statement update = Prepare("UPDATE prefs SET value = ?2 WHERE key = ?1");
        const Statement put =
            Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        const Statement remove = Prepare("DELETE FROM prefs WHERE key = ?1");
        const auto run = [this](const Statement& statement, const PreferenceChange& change) {
            BindParameter{statement.get(), 1}(change.key);
            std::visit(BindParameter{statement.get(), 2}, change.value);
            Step(statement);
            sqlite3_reset(statement.get());
        };
        for (const PreferenceChange& change : changes) {
            if (IsMissing(change.value)) {
                run(remove, change);
            } else if (!change.isStored) {
                run(put, change);
            } else {
                run(update, change);
                // Should the file not hold it after all, the update changed nothing.
                if (sqlite3_changes(database_.get()) == 0) run(put, change);
            }
        }
        Execute("COMMIT");
    } catch (const StorageError&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    return {statement, sqlite3_finalize};
}

bool PreferenceFile::Step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) Fail();
    return status == SQLITE_ROW;
}

// Gives the first value of the result, if there is one.
PreferenceValue PreferenceFile::Execute(const char* sql) {
    const Statement statement = Prepare(sql);
    return Step(statement) ? ColumnValue(statement.get(), 0) : PreferenceValue();
}

void PreferenceFile::Fail() const {
    const int code = sqlite3_errcode(database_.get());
    const std::string reason = sqlite3_errmsg(database_.get());
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) FailAsDamaged(reason);
    throw StorageError(fmt::format("Cannot write to {}: {}", path_, reason));
}

void PreferenceFile::FailAsDamaged(const std::string& reason) const {
    throw StorageError(fmt::format(
        "The saved game {} is damaged ({}). Restore it from a backup, or move it away to start afresh", path_, reason));
}

}  // namespace twofold
