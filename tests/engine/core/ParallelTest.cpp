#include "engine/core/Parallel.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <future>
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

// The threads wait for work between calls, and work that hands out work of its own must not stall them.
TEST(ParallelTest, WorkWithinWorkAndWorkAsideAllRun) {
    std::atomic<int> inner = 0;
    ForEachInParallel(64, [&](size_t) { ForEachInParallel(64, [&](size_t) { ++inner; }, 1); }, 1);
    EXPECT_EQ(inner, 64 * 64);

    std::promise<int> aside;
    RunAside([&] { aside.set_value(7); });
    EXPECT_EQ(aside.get_future().get(), 7);
}

// A copy of the process has none of the threads, and must still get its work done.
TEST(ParallelTest, ACopyOfTheProcessRunsItsWork) {
    ForEachInParallel(16, [](size_t) {}, 1);
    const pid_t child = fork();
    if (child == 0) {
        std::atomic<int> runs = 0;
        ForEachInParallel(16, [&](size_t) { ++runs; }, 1);
        std::_Exit(runs == 16 ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace twofold
