#pragma once

#include <string>
#include <string_view>

namespace twofold {

// The plain key-value store. Values live in memory and the engine commits each frame's changes in one transaction,
// so a purchase and its payment are saved together or not at all. Until it is opened, the store is memory only.
class Preferences {
public:
    // A getter gives its default when the key is missing or holds another type.
    static std::string GetString(std::string_view key, std::string_view def = {});
    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0);
    static void SetString(std::string_view key, std::string value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static bool Has(std::string_view key);
    // Whether the key holds text, which may be empty.
    static bool HasString(std::string_view key);
    static void Remove(std::string_view key);

    // Loads prefs.db from the data folder, creating both if need be, and keeps other processes out until Close().
    // Throws StorageError, with the files untouched, when the database is damaged, the folder cannot be written or
    // another copy of the game is using it.
    static void Open(const std::string& dataDir);
    // False when the changes could not be written. They are kept, and the next commit tries again.
    static bool Commit();
    // True from a commit that could not be written until one succeeds.
    static bool IsFailing();
    // Forgets what was changed since the last successful commit.
    static void DropUncommitted();
    // Commits, releases the folder and leaves an empty store in memory. False when the commit failed.
    static bool Close();
};

}  // namespace twofold
