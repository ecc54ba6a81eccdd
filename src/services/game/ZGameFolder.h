#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JCollection.h"

namespace twofold {

// The game service's JSON files under "zgame/". None of them is worth stopping the game for, so an unreadable file
// reads as empty and a failed write is only logged. Without a data folder nothing is kept. Copies share one folder.
class ZGameFolder {
public:
    ZGameFolder() = default;
    explicit ZGameFolder(const std::string& dataDir);

    bool Has(const std::string& name) const;
    JObject ReadObject(const std::string& name) const;
    JArray ReadArray(const std::string& name) const;
    // Replaces the file in one step, creating its folders.
    void Write(const std::string& name, const JCollection& content) const;
    void Remove(const std::string& name) const;
    std::vector<std::string> List(const std::string& subfolder) const;

    // From now on the changes wait in memory, where reading sees them, until Release puts them on disk.
    void Hold() const;
    void Release() const;

private:
    struct Folder {
        std::string root;
        bool held = false;
        // Each waiting change by name: the new content, or none for a removal.
        std::map<std::string, std::optional<std::string>> changes;
    };

    // Writes the content, or removes the file for none, or keeps that for later while held.
    void Put(const std::string& name, std::optional<std::string> content) const;
    std::string Read(const std::string& name) const;
    const std::optional<std::string>* Change(const std::string& name) const;

    std::shared_ptr<Folder> folder_ = std::make_shared<Folder>();
};

}  // namespace twofold
