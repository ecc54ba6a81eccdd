/*
 * Looks pictures up by key and checks each against the atlas, which may have dropped it since. An
 * entry of generation 0 takes no room there, so it always counts as present.
 */
#include "engine/render/PictureCache.h"

namespace twofold {

const PictureCache::Entry* PictureCache::Find(std::uint64_t key, TextureAtlas& atlas, std::int64_t frame) {
    const auto known = entries_.find(key);
    if (known == entries_.end()) return nullptr;
    const AtlasHandle picture = known->second.picture;
    if (picture.generation == 0 || atlas.Use(picture, frame)) return &known->second;
    entries_.erase(known);
    return nullptr;
}

// Unlike Find, this neither marks the picture as used nor erases a stale entry.
bool PictureCache::Contains(std::uint64_t key, const TextureAtlas& atlas) const {
    const auto known = entries_.find(key);
    return known != entries_.end() && (known->second.picture.generation == 0 || atlas.Holds(known->second.picture));
}

void PictureCache::ForgetDropped(const TextureAtlas& atlas) {
    // An unchanged count of drops spares the scan of all entries.
    if (atlas.Drops() == drops_) return;
    drops_ = atlas.Drops();
    std::erase_if(entries_, [&](const auto& entry) {
        const AtlasHandle picture = entry.second.picture;
        return picture.generation != 0 && !atlas.Holds(picture);
    });
}

}  // namespace twofold
