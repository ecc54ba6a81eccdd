#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace twofold {

// The empty alternative stands for a key that is missing or was removed.
using PreferenceValue = std::variant<std::monostate, int64_t, double, std::string>;

using PreferenceList = std::vector<std::pair<std::string, PreferenceValue>>;

inline bool IsMissing(const PreferenceValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

// One key to write: its new value, and whether the file holds it already.
struct PreferenceChange {
    std::string key;
    PreferenceValue value;
    bool isStored = false;
};

// The SQLite database behind Preferences, which owns it, and the lock on its folder. Failures throw StorageError.
class PreferenceFile {
public:
    // Fills `values` once the whole file has proved sound.
    PreferenceFile(const std::string& dataDir, PreferenceList& values);

    // Stores all of the changes or none. They are written in the order given, which is fastest in key order.
    void Write(const std::vector<PreferenceChange>& changes);
    // Folds a long journal into the file.
    void Tidy();

private:
    // Locks the folder itself, so no lock file is left behind and a killed process releases it.
    class FolderLock {
    public:
        explicit FolderLock(const std::string& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor_ = -1;
    };

    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    PreferenceList ReadAll();
    Statement Prepare(const char* sql);
    bool Step(const Statement& statement);
    PreferenceValue Execute(const char* sql);
    [[noreturn]] void Fail() const;
    [[noreturn]] void FailAsDamaged(const std::string& reason) const;

    std::string path_;
    int journalPages_ = 0;
    FolderLock lock_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace twofold
