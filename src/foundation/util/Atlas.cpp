#include "foundation/util/Atlas.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"

namespace twofold {

std::shared_ptr<const Atlas> Atlas::Parse(const AssetFile& file) {
    auto atlas = std::make_shared<Atlas>();
    atlas->name_ = file.path;
    for (const std::string_view line : Split(file.bytes, '\n')) {
        if (line.empty()) continue;
        const std::vector<std::string_view> sides = Split(line, '=');
        atlas->sources_.push_back({std::string(sides.size() > 1 ? sides.front() : ""), std::string(sides.back())});
    }
    return atlas;
}

std::shared_ptr<const Sprite> Atlas::GetSprite(std::string_view name) const {
    for (const Source& source : sources_) {
        if (!source.name.empty() && source.name != name) continue;
        const std::string path = source.name.empty() ? fmt::format("{}/{}", source.path, name) : source.path;
        if (auto sprite = Assets::Load<Sprite>(path)) return sprite;
    }
    Log::Missing(fmt::format("{}/{}", name_, name));
    return nullptr;
}

}  // namespace twofold
