#pragma once

#include "engine/assets/Assets.h"

namespace twofold {

// Packed asset files in one download. The format is a line that names it, then for each file a line with its name
// below the assets folder, a line with its size, and its bytes.
class Bundle {
public:
    // Throws ContentError, naming `origin`, when the bytes are not a whole bundle.
    static Bundle Open(std::string_view bytes, const std::string& origin);
    std::string ToBytes() const;

    void Add(std::string file, std::string bytes) { entries_.push_back({std::move(file), std::move(bytes)}); }
    // The first asset of that kind whose path ends in that name, such as "Title".
    std::optional<AssetFile> Find(const AssetKind& kind, std::string_view name) const;

private:
    struct Entry {
        std::string file;
        std::string bytes;
    };

    std::vector<Entry> entries_;
};

}  // namespace twofold
