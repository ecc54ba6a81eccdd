/*
 * Keeps the service's files under one root, with a map of waiting changes laid over the disk.
 * Reads ask the map first and the disk second, while writes and removals go through Put, which
 * fills the map during a hold and touches the disk otherwise. Release ends the hold and replays
 * the map through Put. The methods are const because they change the shared Folder and not the
 * handle, so a Hold through one copy also holds back the writes of the others.
 */
#include "services/game/ZGameFolder.h"

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace twofold {
namespace {

// Stops a StorageError here as a log line. An exception of another type still reaches the caller.
template <class Change>
void TryChange(Change change) {
    try {
        change();
    } catch (const StorageError& error) {
        Log::Error("[ZGameCenter] {}", error.what());
    }
}

}  // namespace

ZGameFolder::ZGameFolder(const std::string& dataDir) {
    if (!dataDir.empty()) folder_->root = dataDir + "/zgame/";
}

// During a hold a waiting removal answers false although the file is still on disk, and a waiting
// write answers true before the file exists.
bool ZGameFolder::Has(const std::string& name) const {
    if (const auto* change = Change(name)) return change->has_value();
    return !folder_->root.empty() && Files::Exists(folder_->root + name);
}

JObject ZGameFolder::ReadObject(const std::string& name) const {
    return JObject::OptParse(Read(name));
}

JArray ZGameFolder::ReadArray(const std::string& name) const {
    return JArray::OptParse(Read(name));
}

void ZGameFolder::Write(const std::string& name, const JCollection& content) const {
    Put(name, content.ToString());
}

void ZGameFolder::Remove(const std::string& name) const {
    Put(name, std::nullopt);
}

std::vector<std::string> ZGameFolder::List(const std::string& subfolder) const {
    if (folder_->root.empty()) return {};
    const std::vector<std::string> stored = Files::List(folder_->root + subfolder);
    std::set<std::string> names(stored.begin(), stored.end());
    const std::string prefix = subfolder + "/";
    for (const auto& [name, content] : folder_->changes) {
        // Keeps direct children only: for the subfolder "a", the name "a/x" is listed as "x",
        // while "a/x/y" lies deeper and is skipped.
        if (!name.starts_with(prefix) || name.find('/', prefix.size()) != std::string::npos) continue;
        if (content) {
            names.insert(name.substr(prefix.size()));
        } else {
            names.erase(name.substr(prefix.size()));
        }
    }
    return {names.begin(), names.end()};
}

void ZGameFolder::Hold() const {
    folder_->held = true;
}

void ZGameFolder::Release() const {
    folder_->held = false;
    // The flag has to be cleared first, or Put would lay each change back into the map. The
    // exchange empties the map before the replay, so reads go to the disk again.
    for (auto& [name, content] : std::exchange(folder_->changes, {})) Put(name, std::move(content));
}

void ZGameFolder::Put(const std::string& name, std::optional<std::string> content) const {
    if (folder_->root.empty()) return;
    if (folder_->held) {
        // The last change to a name wins, so a write followed by a removal leaves just the removal
        // to replay.
        folder_->changes[name] = std::move(content);
        return;
    }
    const std::string path = folder_->root + name;
    TryChange([&] { content ? Files::Write(path, *content, Files::Flush::ToSystem) : Files::Remove(path); });
}

std::string ZGameFolder::Read(const std::string& name) const {
    if (const auto* change = Change(name)) return change->value_or("");
    return folder_->root.empty() ? std::string() : Files::TryRead(folder_->root + name).value_or("");
}

// Null means that no change waits, whereas a pointer to an empty optional means a waiting removal.
// The pointer leads into the map, so use it before the map changes.
const std::optional<std::string>* ZGameFolder::Change(const std::string& name) const {
    const auto found = folder_->changes.find(name);
    return found == folder_->changes.end() ? nullptr : &found->second;
}

}  // namespace twofold
