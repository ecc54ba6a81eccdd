#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <glm/common.hpp>

namespace twofold {
namespace {

// How long the pictures that a full atlas drops have gone undrawn, in turn: a minute, ten seconds, half a second.
constexpr std::array<std::int64_t, 3> kUndrawnFrames{3600, 600, 30};
// How far apart the places are that overwriting weighs.
constexpr int kPlaceStep = 128;

std::atomic<std::uint64_t> lastGeneration{0};

}  // namespace

TextureAtlas::TextureAtlas(Cell size) : size_(size), packer_(size) {}

bool TextureAtlas::Slot::Overlaps(Cell otherCorner, Cell otherSize) const {
    return AreaWithin(otherCorner, otherSize) > 0;
}

int TextureAtlas::Slot::AreaWithin(Cell otherCorner, Cell otherSize) const {
    const Cell shared = glm::min(corner + size, otherCorner + otherSize) - glm::max(corner, otherCorner);
    return std::max(shared.x, 0) * std::max(shared.y, 0);
}

AtlasHandle TextureAtlas::Add(Cell corner, Cell size, std::int64_t frame, bool pinned) {
    std::uint32_t index = static_cast<std::uint32_t>(slots_.size());
    if (freeList_.empty()) {
        slots_.emplace_back();
    } else {
        index = freeList_.back();
        freeList_.pop_back();
    }
    Slot& slot = slots_[index];
    slot = {corner, size, frame, ++lastGeneration, pinned};
    if (pinned) {
        pinnedHeight_ = std::max(pinnedHeight_, corner.y + size.y);
    } else {
        areaTaken_ += size.x * size.y;
    }
    return {index, slot.generation};
}

void TextureAtlas::Drop(std::uint32_t index) {
    Slot& slot = slots_[index];
    packer_.Free(slot.corner, slot.size);
    areaTaken_ -= slot.size.x * slot.size.y;
    slot.generation = 0;
    freeList_.push_back(index);
}

AtlasHandle TextureAtlas::Pin(Cell size) {
    return Add(packer_.Reserve(size).value(), size, 0, /*pinned=*/true);
}

std::optional<AtlasHandle> TextureAtlas::Place(Cell size, std::int64_t frame) {
    if (const auto corner = packer_.Reserve(size)) return Add(*corner, size, frame);
    bool dropped = false;
    for (const std::int64_t undrawnFor : kUndrawnFrames) {
        if (!DropUndrawnSince(frame - undrawnFor)) continue;
        dropped = true;
        if (const auto corner = packer_.Reserve(size)) return Add(*corner, size, frame);
    }
    if (!dropped) return std::nullopt;
    Repack();
    if (const auto corner = packer_.Reserve(size)) return Add(*corner, size, frame);
    return std::nullopt;
}

bool TextureAtlas::DropUndrawnSince(std::int64_t frame) {
    bool dropped = false;
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        const Slot& slot = slots_[index];
        if (slot.generation == 0 || slot.pinned || slot.lastFrame >= frame) continue;
        Drop(index);
        dropped = true;
    }
    drops_ += dropped;
    return dropped;
}

// The largest go first. Reserved in the order of their slots, the room between them came out in narrower pieces, and
// the busiest board's page, three fifths full, went on dropping pictures every few seconds.
void TextureAtlas::Repack() {
    std::vector<const Slot*> taken;
    for (const Slot& slot : slots_) {
        if (slot.generation != 0) taken.push_back(&slot);
    }
    std::ranges::sort(taken, std::greater{}, [](const Slot* slot) { return slot->size.x * slot->size.y; });
    packer_ = RectPacker(size_);
    for (const Slot* slot : taken) packer_.ReserveAt(slot->corner, slot->size);
}

std::optional<AtlasHandle> TextureAtlas::Overwrite(Cell size, std::int64_t frame) {
    const std::optional<Cell> found = EmptiestPlace(size);
    if (!found) return std::nullopt;
    const Cell corner = *found;
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        const Slot& slot = slots_[index];
        if (slot.generation != 0 && !slot.pinned && slot.Overlaps(corner, size)) Drop(index);
    }
    ++drops_;
    packer_.ReserveAt(corner, size);
    return Add(corner, size, frame);
}

void TextureAtlas::Clear(Cell size) {
    size_ = size;
    packer_ = RectPacker(size);
    slots_.clear();
    freeList_.clear();
    areaTaken_ = 0;
    pinnedHeight_ = 0;
    ++drops_;
}

// Searches from the far corner, and never as far as the pinned rectangles in the near one. Each picture adds its share
// only to the places that it reaches, which is a few of them.
std::optional<Cell> TextureAtlas::EmptiestPlace(Cell size) const {
    const Cell far = size_ - size;
    const int columns = far.x >= 0 ? far.x / kPlaceStep + 1 : 0;
    const int rows = far.y >= pinnedHeight_ ? (far.y - pinnedHeight_) / kPlaceStep + 1 : 0;
    if (columns == 0 || rows == 0) return std::nullopt;
    std::vector<int> taken(static_cast<std::size_t>(columns * rows), 0);
    for (const Slot& slot : slots_) {
        if (slot.generation == 0) continue;
        // The places whose corner lies within (slot.corner - size, slot.corner + slot.size), and perhaps one more,
        // which it does not reach.
        const Cell low = slot.corner - size + 1;
        const Cell high = slot.corner + slot.size - 1;
        const int firstColumn = std::max(0, (far.x - high.x + kPlaceStep - 1) / kPlaceStep);
        const int lastColumn = std::min(columns - 1, (far.x - low.x) / kPlaceStep);
        const int firstRow = std::max(0, (far.y - high.y + kPlaceStep - 1) / kPlaceStep);
        const int lastRow = std::min(rows - 1, (far.y - low.y) / kPlaceStep);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const Cell corner(far.x - column * kPlaceStep, far.y - row * kPlaceStep);
                taken[static_cast<std::size_t>(row * columns + column)] += slot.AreaWithin(corner, size);
            }
        }
    }
    std::size_t best = 0;
    for (std::size_t place = 1; place < taken.size(); ++place) {
        if (taken[place] < taken[best]) best = place;
    }
    const int row = static_cast<int>(best) / columns;
    const int column = static_cast<int>(best) % columns;
    return Cell(far.x - column * kPlaceStep, far.y - row * kPlaceStep);
}

}  // namespace twofold
