#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/render/TextureAtlas.h"

namespace twofold {

// Where a picture lies on the page.
struct PageRegion {
    Rect uv;            // `min` is the picture's bottom left corner
    Vec2 size{0, 0};    // in pixels; zero when there is nothing to draw
    Vec2 offset{0, 0};  // of a glyph's bottom left corner from the pen
    // Still to be made, where the page has yet to make room: the fields above mean nothing yet.
    bool pending = false;
    // First wanted in this frame.
    bool fresh = false;
};

// The pictures made so far, by a key that tells what they show (such as a sprite, its size and whether it is grey):
// where each lies on the page, for as long as its atlas holds it. One with nothing to draw takes no room, and stays.
class PictureCache {
public:
    struct Entry {
        AtlasHandle picture;
        PageRegion region;
    };

    // The picture, marked as drawn in `frame`; none when it is not on the page.
    const Entry* Find(std::uint64_t key, TextureAtlas& atlas, std::int64_t frame);
    bool Contains(std::uint64_t key, const TextureAtlas& atlas) const;
    void Add(std::uint64_t key, const Entry& entry) { entries_.insert_or_assign(key, entry); }
    // Forgets those that the atlas has dropped, whenever it has dropped some.
    void ForgetDropped(const TextureAtlas& atlas);
    void Clear() { entries_.clear(); }

private:
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t drops_ = 0;
};

}  // namespace twofold
