#pragma once

#include <string>
#include <vector>

#include "foundation/json/JCollection.h"

namespace twofold {

// The game service's JSON files under "zgame/". None of them is worth stopping the game for, so an unreadable file
// reads as empty and a failed write is only logged. Without a data folder nothing is kept.
class ZGameFolder {
public:
    ZGameFolder() = default;
    explicit ZGameFolder(const std::string& dataDir);

    bool Has(const std::string& name) const;
    JObject ReadObject(const std::string& name) const;
    JArray ReadArray(const std::string& name) const;
    // Replaces the file in one step.
    void Write(const std::string& name, const JCollection& content) const;
    void Remove(const std::string& name) const;
    std::vector<std::string> List(const std::string& subfolder) const;

private:
    std::string Read(const std::string& name) const;

    std::string root_;
};

}  // namespace twofold
