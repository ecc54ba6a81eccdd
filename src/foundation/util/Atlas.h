#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace twofold {

class Sprite;

// Sprites by name, for pictures that tables and code pick at run time. Its file lists one source a line: a folder of
// assets/art, whose sprites go by their file names, or "name = sprite path". The first source that has a name wins.
class Atlas {
public:
    static constexpr AssetKind kKind{"atlases", ".atlas"};
    static std::shared_ptr<const Atlas> Parse(const AssetFile& file);

    // Null for an unknown name, which is also reported as missing.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;

private:
    struct Source {
        // Empty for a folder.
        std::string name;
        std::string path;
    };

    std::string name_;
    std::vector<Source> sources_;
};

}  // namespace twofold
