#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.h"

namespace twofold {

class Sprite;

// Sprites by name, for pictures that tables and code pick at run time. Its file lists one source a line: a folder of
// assets/art, whose sprites go by their paths below it, or "name = sprite path". The first sprite of a name wins.
class Atlas {
public:
    static constexpr AssetKind kKind{"atlases", ".atlas"};
    // Throws ContentError for a folder without sprites.
    static std::shared_ptr<const Atlas> Parse(const AssetFile& file);

    // Null for an unknown name, which is also reported as missing.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;

    // The file it was made from.
    std::string SpriteAtlas;
    // The art paths of its sprites in the order of its file, each loaded when first asked for, and their names.
    std::vector<std::string> Sprites;
    std::vector<std::string> SpriteNames;

private:
    // From name to its place in Sprites, made on first use.
    mutable std::unordered_map<std::string, std::size_t> Dics;
    mutable bool dicsMade_ = false;
};

}  // namespace twofold
