#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstring>
#include <future>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceFile.h"

namespace twofold {
namespace {

// A commit of this many changes is written beside the frames that follow it, which would wait for it otherwise.
constexpr size_t kLeastChangesWrittenAside = 1000;

struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};

struct Entry {
    PreferenceValue value;
    // What the file holds, kept from the first change after a commit until the next one succeeds. Empty for an
    // entry without uncommitted changes.
    std::optional<PreferenceValue> stored;
};

using EntryMap = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

// A large commit on its way to the file. Until it has landed the file is not touched otherwise, and the changes of
// later frames wait in memory.
struct AsideWrite {
    std::vector<PreferenceChange> changes;
    // What the file held before, for each change, to be owed again should the write fail.
    std::vector<PreferenceValue> previous;
    std::future<void> done;
};

struct Store {
    std::unique_ptr<PreferenceFile> file;
    EntryMap values;
    // The entries with uncommitted changes. A map's elements stay in place when it grows.
    std::vector<EntryMap::value_type*> changed;
    std::unique_ptr<AsideWrite> aside;
    bool failing = false;
};

Store store;

const PreferenceValue& Find(std::string_view key) {
    static const PreferenceValue missing;
    const auto found = store.values.find(key);
    return found == store.values.end() ? missing : found->second.value;
}

// Makes the entry owe the file a write, which holds `stored` until then.
void MarkChanged(EntryMap::value_type& entry, PreferenceValue stored) {
    entry.second.stored = std::move(stored);
    store.changed.push_back(&entry);
}

void Put(std::string_view key, PreferenceValue value) {
    auto found = store.values.find(key);
    if (found == store.values.end()) {
        if (IsMissing(value)) return;
        found = store.values.try_emplace(std::string(key)).first;
    }
    Entry& entry = found->second;
    if (entry.value == value) return;
    if (!entry.stored) MarkChanged(*found, std::move(entry.value));
    entry.value = std::move(value);
}

template <class Stored, class Result>
Result Get(std::string_view key, Result def) {
    const Stored* value = std::get_if<Stored>(&Find(key));
    return value ? static_cast<Result>(*value) : def;
}

// In key order, which SQLite walks fastest. Most keys differ in their first eight bytes, which compare without a
// visit to the text of each key.
std::vector<EntryMap::value_type*> ChangedInKeyOrder() {
    std::vector<std::pair<uint64_t, EntryMap::value_type*>> ordered;
    ordered.reserve(store.changed.size());
    for (auto* entry : store.changed) {
        std::array<unsigned char, sizeof(uint64_t)> bytes{};
        std::memcpy(bytes.data(), entry->first.data(), std::min(bytes.size(), entry->first.size()));
        uint64_t prefix = 0;
        for (const unsigned char byte : bytes) prefix = prefix << CHAR_BIT | byte;
        ordered.emplace_back(prefix, entry);
    }
    std::ranges::sort(ordered, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->first < b.second->first;
    });
    std::vector<EntryMap::value_type*> entries;
    entries.reserve(ordered.size());
    for (const auto& [prefix, entry] : ordered) entries.push_back(entry);
    return entries;
}

std::vector<PreferenceChange> Changes(const std::vector<EntryMap::value_type*>& entries) {
    std::vector<PreferenceChange> changes;
    changes.reserve(entries.size());
    for (const auto* entry : entries) {
        changes.push_back({entry->first, entry->second.value, !IsMissing(*entry->second.stored)});
    }
    return changes;
}

// Reports once when saving starts to fail and once when it recovers, not at every frame in between.
void NoteWrite(const StorageError* error) {
    if (error && !std::exchange(store.failing, true))
        Log::Alert(fmt::format("{}. Progress is kept in memory until it can be saved.", error->what()));
    if (!error && std::exchange(store.failing, false)) Log::Alert("Progress is being saved again.");
}

// Ends the changes, committed or dropped, and forgets the keys that are gone.
void SettleChanges() {
    std::vector<std::string> removed;
    for (auto* entry : store.changed) {
        entry->second.stored.reset();
        if (IsMissing(entry->second.value)) removed.push_back(entry->first);
    }
    for (const std::string& key : removed) store.values.erase(key);
    // Not `clear`, which would keep the room of the largest commit ever.
    store.changed = {};
}

void WriteAside(const std::vector<EntryMap::value_type*>& entries) {
    auto aside = std::make_unique<AsideWrite>();
    aside->changes = Changes(entries);
    aside->previous.reserve(entries.size());
    for (auto* entry : entries) aside->previous.push_back(std::move(*entry->second.stored));
    SettleChanges();
    aside->done = std::async(std::launch::async, [file = store.file.get(), write = aside.get()] {
        file->Write(write->changes);
        // Here, since the frame that writes next would wait for it.
        file->Tidy();
        // Freed here rather than on the frame that collects the result.
        write->changes = {};
        write->previous = {};
    });
    store.aside = std::move(aside);
}

// True once no write is under way. A failed one is owed again by its entries.
bool LandAsideWrite(bool wait) {
    if (!store.aside) return true;
    if (!wait && store.aside->done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const std::unique_ptr<AsideWrite> aside = std::move(store.aside);
    try {
        aside->done.get();
        NoteWrite(nullptr);
    } catch (const StorageError& error) {
        NoteWrite(&error);
        for (size_t i = 0; i < aside->changes.size(); ++i) {
            auto [entry, added] = store.values.try_emplace(std::move(aside->changes[i].key));
            if (entry->second.stored) {
                entry->second.stored = std::move(aside->previous[i]);
            } else {
                MarkChanged(*entry, std::move(aside->previous[i]));
            }
        }
    }
    return true;
}

bool WriteChanges() {
    const std::vector<EntryMap::value_type*> entries = ChangedInKeyOrder();
    if (entries.size() >= kLeastChangesWrittenAside) {
        WriteAside(entries);
        return true;
    }
    try {
        store.file->Write(Changes(entries));
    } catch (const StorageError& error) {
        NoteWrite(&error);
        return false;
    }
    NoteWrite(nullptr);
    SettleChanges();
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
bool Preferences::HasString(std::string_view key) {
    return std::holds_alternative<std::string>(Find(key));
}
void Preferences::Remove(std::string_view key) {
    Put(key, {});
}

void Preferences::Open(const std::string& dataDir) {
    Close();
    PreferenceList stored;
    store.file = std::make_unique<PreferenceFile>(dataDir, stored);
    store.values.reserve(stored.size());
    // The keys are copied rather than moved, so that each lies beside its entry rather than among the values read
    // with it, and finding one touches less memory.
    for (auto& [key, value] : stored) store.values.try_emplace(std::string(key), Entry{std::move(value), {}});
}

bool Preferences::Commit() {
    // While a large write is under way, these changes wait for the next frame.
    if (!LandAsideWrite(/*wait=*/false)) return true;
    if (store.changed.empty()) return true;
    if (!store.file) {
        SettleChanges();
        return true;
    }
    return WriteChanges();
}

bool Preferences::IsFailing() {
    return store.failing;
}

void Preferences::DropUncommitted() {
    LandAsideWrite(/*wait=*/true);
    for (auto* entry : store.changed) entry->second.value = std::move(*entry->second.stored);
    SettleChanges();
}

bool Preferences::Close() {
    LandAsideWrite(/*wait=*/true);
    const bool saved = Commit() && LandAsideWrite(/*wait=*/true) && !store.failing;
    if (!saved) Log::Alert("The latest progress could not be saved.");
    store = {};
    return saved;
}

}  // namespace twofold
