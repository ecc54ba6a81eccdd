#include "engine/render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace twofold {
namespace {

constexpr Cell kPin(4, 4);

bool Overlap(std::pair<Cell, Cell> first, std::pair<Cell, Cell> second) {
    const auto [corner, size] = first;
    const auto [otherCorner, otherSize] = second;
    return corner.x < otherCorner.x + otherSize.x && otherCorner.x < corner.x + size.x &&
           corner.y < otherCorner.y + otherSize.y && otherCorner.y < corner.y + size.y;
}

// A handle names its own picture and no other: once that has gone, as one undrawn of late that a full atlas drops or as
// one that another is put over, the handle no longer holds, though the new picture takes its slot.
TEST(TextureAtlas, AHandleNamesNoPictureButItsOwn) {
    for (const bool overwritten : {false, true}) {
        TextureAtlas atlas({64, 64});
        atlas.Pin(kPin);
        const AtlasHandle old = atlas.Place({56, 56}, 1).value();
        const AtlasHandle fresh =
            overwritten ? atlas.Overwrite({56, 56}, 2).value() : atlas.Place({56, 56}, 100).value();
        EXPECT_EQ(fresh.slot, old.slot) << overwritten;
        EXPECT_FALSE(atlas.Holds(old)) << overwritten;
        EXPECT_FALSE(atlas.Use(old, 101)) << overwritten;
        EXPECT_TRUE(atlas.Use(fresh, 101)) << overwritten;
        // Nor does it after the atlas starts over.
        atlas.Clear({64, 64});
        atlas.Pin(kPin);
        EXPECT_EQ(atlas.Place({56, 56}, 102).value().slot, fresh.slot) << overwritten;
        EXPECT_FALSE(atlas.Holds(fresh)) << overwritten;
    }
}

// However pictures come and go, and whichever way the atlas makes room, no two that it holds overlap, none reaches the
// pinned corner, and it drops nothing drawn within the last half second unless it puts a picture over it.
TEST(TextureAtlas, WhatItHoldsNeverOverlaps) {
    struct Placed {
        AtlasHandle handle;
        Cell size;
        std::int64_t drawn;
    };
    TextureAtlas atlas({256, 256});
    const AtlasHandle pin = atlas.Pin(kPin);
    std::vector<Placed> placed{{pin, kPin, 0}};
    RandomStream dice(3);
    int overwrites = 0;
    for (std::int64_t frame = 1; frame < 4000; frame += dice.Range(1, 40)) {
        const Cell size(dice.Range(4, 90), dice.Range(4, 90));
        std::optional<AtlasHandle> place = atlas.Place(size, frame);
        const bool overwriting = !place;
        if (overwriting) {
            place = atlas.Overwrite(size, frame);
            ++overwrites;
        }
        ASSERT_TRUE(place);
        ASSERT_TRUE(atlas.Holds(pin));
        for (const Placed& earlier : placed) {
            if (!atlas.Holds(earlier.handle)) ASSERT_TRUE(overwriting || earlier.drawn < frame - 30) << frame;
        }
        std::erase_if(placed, [&](const Placed& earlier) { return !atlas.Holds(earlier.handle); });
        placed.push_back({*place, size, frame});
        for (std::size_t i = 0; i < placed.size(); ++i) {
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                ASSERT_FALSE(Overlap({atlas.Corner(placed[i].handle), placed[i].size},
                                     {atlas.Corner(placed[j].handle), placed[j].size}))
                    << frame;
            }
        }
        // Some are drawn again.
        for (Placed& earlier : placed) {
            if (dice.Range(0, 2) == 0 && atlas.Use(earlier.handle, frame)) earlier.drawn = frame;
        }
    }
    EXPECT_GT(overwrites, 0);
}

}  // namespace
}  // namespace twofold
