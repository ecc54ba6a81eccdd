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
    for (Cell size(30, 500); const auto corner = packer.Reserve(size); size = {dice.Range(4, 40), dice.Range(4, 40)}) {
        ASSERT_LE(std::max(corner->x + size.x, corner->y + size.y), kSide);
        for (int pixel = 0; pixel < size.x * size.y; ++pixel) {
            auto place = taken.at((corner->y + pixel / size.x) * kSide + corner->x + pixel % size.x);
            ASSERT_FALSE(place);
            place = true;
        }
    }
    EXPECT_GT(std::ranges::count(taken, true), kSide * kSide * 3 / 4);
}

}  // namespace
}  // namespace twofold
