/*
 * Turns a sprite list into parallel arrays of names and art paths, then looks sprites up by name.
 * Parsing records paths without loading a picture. The first lookup checks which paths exist and
 * builds the name index from them, and every lookup that finds its name then asks Assets for the
 * sprite.
 */
#include "foundation/util/Atlas.h"

#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"

namespace twofold {

std::shared_ptr<const Atlas> Atlas::Parse(const AssetFile& file) {
    auto atlas = std::make_shared<Atlas>();
    atlas->SpriteAtlas = file.path;
    int lineNumber = 0;
    for (const std::string_view line : Split(file.bytes, '\n')) {
        ++lineNumber;
        const std::vector<std::string_view> sides = Split(line, '=');
        if (sides.empty()) continue;
        if (sides.size() > 1) {
            atlas->SpriteNames.emplace_back(sides.front());
            atlas->Sprites.emplace_back(sides.back());
            continue;
        }
        const std::string folder(sides.front());
        const std::vector<std::string> paths = Assets::List(Sprite::kKind, folder);
        if (paths.empty()) throw ContentError(file.file, lineNumber, "the folder " + folder + " has no sprites");
        for (const std::string& path : paths) {
            // The name is the path below the folder, so the folder and its slash are cut off:
            // "ui/icons/gold" in "ui/icons" loses 9 characters and becomes "gold".
            atlas->SpriteNames.push_back(path.substr(folder.size() + 1));
            atlas->Sprites.push_back(path);
        }
    }
    return atlas;
}

std::shared_ptr<const Sprite> Atlas::GetSprite(std::string_view name) const {
    if (!dicsMade_) {
        // Set before the loop, so each absent sprite is reported once and not at every lookup.
        dicsMade_ = true;
        for (std::size_t i = 0; i < Sprites.size(); ++i) {
            if (!Assets::Exists<Sprite>(Sprites[i])) {
                Log::Error("null sprite for " + SpriteNames[i]);
            } else {
                // Leaves a name that is already present alone, so the first existing sprite of
                // that name wins. An absent one does not claim the name, and a later duplicate can
                // still take it.
                Dics.emplace(SpriteNames[i], i);
            }
        }
    }
    const auto entry = Dics.find(std::string(name));
    if (entry != Dics.end()) {
        if (auto sprite = Assets::Load<Sprite>(Sprites[entry->second])) return sprite;
    }
    Log::Missing(fmt::format("{}/{}", SpriteAtlas, name));
    return nullptr;
}

}  // namespace twofold
