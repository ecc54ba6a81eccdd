#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace twofold {

// The empty alternative stands for a key that is missing or was removed.
using PreferenceValue = std::variant<std::monostate, int64_t, double, std::string>;

struct PreferenceKeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};
using PreferenceMap = std::unordered_map<std::string, PreferenceValue, PreferenceKeyHash, std::equal_to<>>;

inline bool IsMissing(const PreferenceValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

// The SQLite database behind Preferences, which owns it, and the lock on its folder. Failures throw StorageError.
class PreferenceFile {
public:
    // Fills `values` once the whole file has proved sound.
    PreferenceFile(const std::string& dataDir, PreferenceMap& values);

    // Stores all of the changes or none.
    void Write(const PreferenceMap& changes);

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

    PreferenceMap ReadAll();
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
