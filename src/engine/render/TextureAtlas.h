#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RectPacker.h"

namespace twofold {

// Names a picture's place on an atlas. It may be kept as long as one likes: once the picture has been dropped, the
// atlas no longer knows it, even when another picture takes its slot, since every placing has a generation of its own,
// in every atlas for as long as the program runs.
struct AtlasHandle {
    std::uint32_t slot = 0;
    std::uint64_t generation = 0;  // none
};

// Where the pictures of a texture page lie, and which of them a full page drops (its eviction). A picture goes where
// there is free room, and when there is none, the pictures that went longest undrawn make room for it, since one drawn
// of late is often drawn again: a digit of a counter, the letters of a word that comes back. What stays keeps its
// place, so it need not be made again.
class TextureAtlas {
public:
    explicit TextureAtlas(Cell size);

    Cell Size() const { return size_; }
    // Whether a rectangle of that size fits at all.
    bool Fits(Cell size) const { return size.x <= size_.x && size.y <= size_.y; }
    // The pixels that the pictures take.
    int AreaTaken() const { return areaTaken_; }
    // Counts the times that pictures were dropped, so that what refers to them can forget them.
    std::uint64_t Drops() const { return drops_; }

    // A rectangle at the first corner that is never dropped nor overwritten, such as the white texel that plain shapes
    // are drawn with. Only on an empty atlas.
    AtlasHandle Pin(Cell size);
    // A place for a picture of that size (with its edge), drawn in `frame`: in free room, or in room that the pictures
    // undrawn for a minute leave, and while that is not enough, those undrawn for ten seconds and then for half a
    // second. None when that does not make room; it drops nothing drawn since.
    std::optional<AtlasHandle> Place(Cell size, std::int64_t frame);
    // A place over the pictures that take least of it, which are dropped, whenever they were drawn. None when every
    // place would reach the pinned rectangles.
    std::optional<AtlasHandle> Overwrite(Cell size, std::int64_t frame);
    // Drops every picture, and changes the size.
    void Clear(Cell size);

    // Whether the handle still names a picture, which is then marked as drawn in `frame`.
    bool Use(AtlasHandle handle, std::int64_t frame) {
        if (!Holds(handle)) return false;
        slots_[handle.slot].lastFrame = frame;
        return true;
    }
    bool Holds(AtlasHandle handle) const {
        return handle.slot < slots_.size() && handle.generation != 0 &&
               slots_[handle.slot].generation == handle.generation;
    }
    // Of a handle that it holds.
    Cell Corner(AtlasHandle handle) const { return slots_[handle.slot].corner; }

private:
    struct Slot {
        Cell corner{0, 0}, size{0, 0};
        std::int64_t lastFrame = 0;
        std::uint64_t generation = 0;  // free
        bool pinned = false;

        bool Overlaps(Cell otherCorner, Cell otherSize) const;
        int AreaWithin(Cell otherCorner, Cell otherSize) const;
    };

    AtlasHandle Add(Cell corner, Cell size, std::int64_t frame, bool pinned = false);
    void Drop(std::uint32_t slot);
    // Whether any went.
    bool DropUndrawnSince(std::int64_t frame);
    // Joins the room that was handed back, which a full page takes milliseconds for.
    void Repack();
    std::optional<Cell> EmptiestPlace(Cell size) const;

    Cell size_;
    RectPacker packer_;
    std::vector<Slot> slots_;
    // Of the slots that are free.
    std::vector<std::uint32_t> freeList_;
    int areaTaken_ = 0;
    // What the pinned rectangles take at the bottom, which overwriting stays above.
    int pinnedHeight_ = 0;
    std::uint64_t drops_ = 0;
};

}  // namespace twofold
