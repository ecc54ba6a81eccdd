/*
 * Fills small areas until the packer refuses, to check that reserved rectangles stay inside
 * without overlapping and that freed room is used again.
 */
#include "engine/render/RectPacker.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace twofold {
namespace {

TEST(RectPacker, FillsMostOfItsAreaWithoutOverlapEvenBesideATallPicture) {
    constexpr int kSide = 512;
    RectPacker packer({kSide, kSide});
    std::vector<bool> taken(kSide * kSide);
    RandomStream dice(1);
    // The first refusal ends the loop, so a single size that finds no room settles how full the
    // area counts as.
    for (Cell size(30, 500); const auto corner = packer.Reserve(size); size = {dice.Range(4, 40), dice.Range(4, 40)}) {
        ASSERT_LE(std::max(corner->x + size.x, corner->y + size.y), kSide);
        for (int pixel = 0; pixel < size.x * size.y; ++pixel) {
            // vector<bool> yields a proxy, so setting place writes into taken; at width 30, pixel
            // 31 is column 1 of row 1.
            auto place = taken.at((corner->y + pixel / size.x) * kSide + corner->x + pixel % size.x);
            ASSERT_FALSE(place);
            place = true;
        }
    }
    EXPECT_GT(std::ranges::count(taken, true), kSide * kSide * 3 / 4);
}

// A rectangle handed back takes what fits within it, and nothing reaches past it into what is still taken.
TEST(RectPacker, WhatIsHandedBackTakesWhatFitsWithinIt) {
    RectPacker packer({64, 64});
    std::vector<Cell> corners;
    while (const auto corner = packer.Reserve({16, 16})) corners.push_back(*corner);
    ASSERT_EQ(corners.size(), 16u);
    packer.Free(corners[5], {16, 16});
    EXPECT_FALSE(packer.Reserve({17, 16}));
    EXPECT_EQ(packer.Reserve({10, 16}), corners[5]);
    // 10 + 6 uses up the freed width of 16, so even 4 x 4 must then be refused.
    EXPECT_EQ(packer.Reserve({6, 16}), corners[5] + Cell(10, 0));
    EXPECT_FALSE(packer.Reserve({4, 4}));
}

}  // namespace
}  // namespace twofold
