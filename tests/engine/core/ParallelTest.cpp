#include "engine/core/Parallel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace twofold {
namespace {

TEST(ParallelTest, EveryIndexRunsOnceHoweverLongTheList) {
    for (const size_t count : {0, 1, 255, 256, 10'000}) {
        std::vector<int> runs(count);
        ForEachInParallel(count, [&](size_t i) { ++runs[i]; });
        EXPECT_EQ(std::ranges::count(runs, 1), static_cast<ptrdiff_t>(count)) << count;
    }
}

TEST(ParallelTest, TheFailureOfTheLowestIndexIsThrown) {
    constexpr size_t kCount = 10'000;
    const auto work = [](size_t i) {
        if (i % 1000 == 999) throw std::runtime_error(std::to_string(i));
    };
    try {
        ForEachInParallel(kCount, work);
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "999");
    }
}

}  // namespace
}  // namespace twofold
