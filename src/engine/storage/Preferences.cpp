#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceFile.h"

namespace twofold {
namespace {

struct Store {
    std::unique_ptr<PreferenceFile> file;
    PreferenceMap committed;
    PreferenceMap changes;
    bool failing = false;
};

Store store;

const PreferenceValue& Find(std::string_view key) {
    static const PreferenceValue missing;
    if (const auto changed = store.changes.find(key); changed != store.changes.end()) return changed->second;
    const auto found = store.committed.find(key);
    return found == store.committed.end() ? missing : found->second;
}

void Put(std::string_view key, PreferenceValue value) {
    if (Find(key) != value) store.changes.insert_or_assign(std::string(key), std::move(value));
}

template <class Stored, class Result>
Result Get(std::string_view key, Result def) {
    const Stored* value = std::get_if<Stored>(&Find(key));
    return value ? static_cast<Result>(*value) : def;
}

// Reports once when saving starts to fail and once when it recovers, not at every frame in between.
bool WriteChanges() {
    try {
        store.file->Write(store.changes);
    } catch (const StorageError& error) {
        if (!std::exchange(store.failing, true))
            Log::Alert(fmt::format("{}. Progress is kept in memory until it can be saved.", error.what()));
        return false;
    }
    if (std::exchange(store.failing, false)) Log::Alert("Progress is being saved again.");
    return true;
}

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view def) {
    return Get<std::string>(key, std::string(def));
}
int Preferences::GetInt(std::string_view key, int def) {
    return Get<int64_t>(key, def);
}
float Preferences::GetFloat(std::string_view key, float def) {
    return Get<double>(key, def);
}
void Preferences::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}
void Preferences::SetInt(std::string_view key, int value) {
    Put(key, int64_t{value});
}
void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, double{value});
}
bool Preferences::Has(std::string_view key) {
    return !IsMissing(Find(key));
}
void Preferences::Remove(std::string_view key) {
    Put(key, {});
}

void Preferences::Open(const std::string& dataDir) {
    Close();
    store.file = std::make_unique<PreferenceFile>(dataDir, store.committed);
}

bool Preferences::Commit() {
    if (store.changes.empty()) return true;
    if (store.file && !WriteChanges()) return false;
    for (auto& [key, value] : store.changes) store.committed[key] = std::move(value);
    // Not `clear`, which would wipe the buckets of the largest commit ever at each later one.
    store.changes = PreferenceMap();
    return true;
}

bool Preferences::IsFailing() {
    return store.failing;
}

void Preferences::DropUncommitted() {
    store.changes.clear();
}

bool Preferences::Close() {
    const bool saved = Commit();
    if (!saved) Log::Alert("The latest progress could not be saved.");
    store = {};
    return saved;
}

}  // namespace twofold
